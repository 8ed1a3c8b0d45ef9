#include "vornask/fields/field_collection.h"

#include <algorithm>

namespace vornask {

void FieldCollection::Insert(int index, std::unique_ptr<prtfield> field) {
    if (!field) return;
    prtfield& added = **fields_.insert(fields_.begin() + index, std::move(field));
    added.collection_ = this;
    added.Phase(kPhaseAdded);
}

void FieldCollection::Delete(prtfield* field) {
    const auto eraseFrom = [=](FieldCollection* owner) {
        return owner && std::erase_if(owner->fields_, [=](const auto& listed) { return listed.get() == field; }) > 0;
    };
    // A field of another collection must leave that one, which would destroy it again.
    if (field && !eraseFrom(this) && !eraseFrom(field->collection_)) delete field;
}

void FieldCollection::ClearUnlocked() {
    std::erase_if(fields_, [](const auto& field) { return !field->IsLocked(); });
}

void FieldCollection::GetFields(OPointerArray<prtfield*>& fields) const {
    fields.SetSize(0);
    for (const auto& field : fields_) fields.Push(field.get());
}

void FieldCollection::GetBounds(OTypedArray<ORect>& bounds) const {
    for (const auto& field : fields_) bounds.Push(field->GetBounds());
}

void FieldCollection::Phase(int phase) const {
    for (int index = 0; index < GetCount(); ++index) fields_[index]->Phase(phase);
}

void FieldCollection::UpdateCacheEngine(CacheEngineBase* engine) {
    // By index, as a field may append others.
    for (int index = 0, count = GetCount(); index < count; ++index) fields_[index]->UpdateCacheEngine(engine);
}

}  // namespace vornask
