#pragma once

#include <array>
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
/// It keeps an index by each name that parsing or the phases look a variable up by, so that a lookup costs the same
/// however long the list is. Each lookup answers as a walk along the list would, in list order, also after a listed
/// variable has been renamed or given another kind. The phases' names are indexed only once they are asked for.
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
    PctVariable* FirstByPlaceholderName(const OString& name) const;
    /// All that have the field id, in list order.
    const std::pmr::vector<PctVariable*>& ByFieldId(const OString& id) const;
    /// The variables of the reference class that derive from the named one.
    const std::vector<PctVariable_Reference*>& ReferencesTo(const OString& source) const;

private:
    /// The names are those of the variables, which keep them until they are renamed.
    template <class Value>
    using ByName = std::pmr::unordered_map<std::string_view, Value>;

    void CatchUp(PctVariable::Lookup lookup) const;
    void Clear(PctVariable::Lookup lookup) const;
    void Index(PctVariable::Lookup lookup, PctVariable& variable) const;

    std::vector<std::unique_ptr<PctVariable>> variables_;

    // The index of each group of names, of the first variables of the list as they were named then. Each listed
    // variable knows where it is, and marks its group stale when it is renamed after it was indexed. The entries lie
    // close together, away from the variables, so that a lookup in a long list stays in the cache.
    mutable std::array<PctVariable::Indexed, PctVariable::kLookups> indexed_{};
    mutable std::pmr::unsynchronized_pool_resource entries_;
    mutable ByName<PctVariable*> byFieldName_{&entries_};
    mutable std::pmr::unordered_map<std::int32_t, ByName<PctVariable*>> byKindAndFieldName_{&entries_};
    mutable ByName<PctVariable*> byPellatrixFieldName_{&entries_};
    mutable ByName<std::vector<PctVariable_Reference*>> referencesBySource_{&entries_};
    mutable ByName<PctVariable*> byPlaceholderName_{&entries_};
    mutable ByName<std::pmr::vector<PctVariable*>> byFieldId_{&entries_};
};

}  // namespace vornask
