#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vornask/templates/variable_kinds.h"

namespace vornask {

/// The variables of a job, in the order in which they were listed, which it owns.
///
/// It keeps an index by each name that parsing looks a variable up by, so that a lookup costs the same however long
/// the list is. Each lookup answers the first match in list order, as a walk along the list would, also after a listed
/// variable has been renamed or given another kind.
class PctVariableList {
public:
    PctVariableList() = default;
    PctVariableList(const PctVariableList&) = delete;
    PctVariableList& operator=(const PctVariableList&) = delete;
    ~PctVariableList() = default;

    using const_iterator = std::vector<std::unique_ptr<PctVariable>>::const_iterator;

    /// Takes over a variable made with `new`. When memory runs out, it is still the caller's.
    void Add(PctVariable* variable);
    std::size_t size() const { return variables_.size(); }
    PctVariable* operator[](std::size_t index) const { return variables_[index].get(); }
    const_iterator begin() const { return variables_.begin(); }
    const_iterator end() const { return variables_.end(); }

    bool Contains(const PctVariable& variable) const;
    /// Of a `PctKind`, or of any when it is `PctKind::Any`.
    PctVariable* FirstByFieldName(const OString& name, std::int32_t kind) const;
    PctVariable* FirstByPellatrixFieldName(const OString& name) const;
    /// The variables of the reference class that derive from the named one.
    const std::vector<PctVariable_Reference*>& ReferencesTo(const OString& source) const;

private:
    /// The names are those of the variables, which keep them until they are renamed.
    template <class Value>
    using ByName = std::pmr::unordered_map<std::string_view, Value>;

    void CatchUp() const;
    void Index(PctVariable& variable) const;

    std::vector<std::unique_ptr<PctVariable>> variables_;
    /// Counts the renamings of listed variables, each of which knows where it is.
    std::uint64_t renamings_ = 0;

    // The index, of the first variables of the list as they were named after so many renamings. Its entries lie close
    // together, away from the variables, so that a lookup in a long list stays in the cache.
    mutable std::pmr::unsynchronized_pool_resource entries_;
    mutable std::size_t indexed_ = 0;
    mutable std::uint64_t indexedAfter_ = 0;
    mutable ByName<PctVariable*> byFieldName_{&entries_};
    mutable std::pmr::unordered_map<std::int32_t, ByName<PctVariable*>> byKindAndFieldName_{&entries_};
    mutable ByName<PctVariable*> byPellatrixFieldName_{&entries_};
    mutable ByName<std::vector<PctVariable_Reference*>> referencesBySource_{&entries_};
};

}  // namespace vornask
