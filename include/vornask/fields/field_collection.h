#pragma once

#include <memory>
#include <vector>

#include "vornask/core/array.h"
#include "vornask/core/geometry.h"
#include "vornask/export.h"
#include "vornask/fields/prtfield.h"

namespace vornask {

/// The fields of one side of a label, in order. It owns them.
class VORNASK_EXPORT FieldCollection {
public:
    FieldCollection() = default;
    FieldCollection(const FieldCollection&) = delete;
    FieldCollection& operator=(const FieldCollection&) = delete;

    void SetEngine(prtdev* device) { engine_ = device; }
    prtdev* GetEngine() const { return engine_; }

    bool IsEmpty() const { return fields_.empty(); }
    int GetCount() const { return static_cast<int>(fields_.size()); }
    /// Null for an index out of range.
    prtfield* GetField(int index) const { return index >= 0 && index < GetCount() ? fields_[index].get() : nullptr; }
    /// Makes `fields` a list of the fields, which stay the collection's.
    void GetFields(OPointerArray<prtfield*>& fields) const;
    /// Appends the bounds of every field.
    void GetBounds(OTypedArray<ORect>& bounds) const;

    /// The new field is told `kPhaseAdded`.
    void AddTail(std::unique_ptr<prtfield> field) { Insert(GetCount(), std::move(field)); }
    void AddHead(std::unique_ptr<prtfield> field) { Insert(0, std::move(field)); }
    /// Destroys the field, also when it is not in the collection.
    void Delete(prtfield* field);
    void ClearAll() { fields_.clear(); }
    void ClearUnlocked();

    /// Passes the phase to each field in order, those that are appended meanwhile included.
    void Phase(int phase) const;
    void UpdateCacheEngine(CacheEngineBase* engine);

private:
    void Insert(int index, std::unique_ptr<prtfield> field);

    prtdev* engine_ = nullptr;
    std::vector<std::unique_ptr<prtfield>> fields_;
};

}  // namespace vornask
