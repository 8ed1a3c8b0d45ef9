#include "vornask/templates/variable_list.h"

namespace vornask {
namespace {

template <class Value>
Value* Find(std::pmr::unordered_map<std::string_view, Value>& index, const OString& name) {
    const auto found = index.find(name.Narrow());
    return found != index.end() ? &found->second : nullptr;
}

}  // namespace

void PctVariableList::Add(PctVariable* variable) {
    // Room first: when memory runs out, the variable is still the caller's.
    variables_.emplace_back().reset(variable);
    variable->listing_.renamings = &renamings_;
}

bool PctVariableList::Contains(const PctVariable& variable) const { return variable.listing_.renamings == &renamings_; }

PctVariable* PctVariableList::FirstByFieldName(const OString& name, std::int32_t kind) const {
    CatchUp();
    if (kind == PctKind::Any) {
        PctVariable* const* found = Find(byFieldName_, name);
        return found ? *found : nullptr;
    }
    const auto ofKind = byKindAndFieldName_.find(kind);
    PctVariable* const* found = ofKind != byKindAndFieldName_.end() ? Find(ofKind->second, name) : nullptr;
    return found ? *found : nullptr;
}

PctVariable* PctVariableList::FirstByPellatrixFieldName(const OString& name) const {
    CatchUp();
    PctVariable* const* found = Find(byPellatrixFieldName_, name);
    return found ? *found : nullptr;
}

const std::vector<PctVariable_Reference*>& PctVariableList::ReferencesTo(const OString& source) const {
    static const std::vector<PctVariable_Reference*> kNone;
    CatchUp();
    const std::vector<PctVariable_Reference*>* found = Find(referencesBySource_, source);
    return found ? *found : kNone;
}

/// Indexes the variables listed since the last lookup, or all of them again after a renaming.
void PctVariableList::CatchUp() const {
    // The old name of a renamed variable may be gone already: nothing reads the index before it is cleared.
    if (indexedAfter_ != renamings_) {
        byFieldName_.clear();
        byKindAndFieldName_.clear();
        byPellatrixFieldName_.clear();
        referencesBySource_.clear();
        indexed_ = 0;
        indexedAfter_ = renamings_;
    }
    // One at a time, so that a variable whose indexing ran out of memory is indexed again at the next lookup.
    for (; indexed_ < variables_.size(); ++indexed_) Index(*variables_[indexed_]);
}

/// Each entry keeps the first variable that has its name, and indexing a variable twice changes nothing.
void PctVariableList::Index(PctVariable& variable) const {
    const std::string_view fieldName = variable.GetFieldName().Narrow();
    if (!fieldName.empty()) {
        byFieldName_.try_emplace(fieldName, &variable);
        byKindAndFieldName_[variable.GetType()].try_emplace(fieldName, &variable);
    }
    byPellatrixFieldName_.try_emplace(variable.GetPellatrixFieldName().Narrow(), &variable);
    if (auto* reference = dynamic_cast<PctVariable_Reference*>(&variable)) {
        std::vector<PctVariable_Reference*>& references = referencesBySource_[reference->GetSourceVar().Narrow()];
        if (references.empty() || references.back() != reference) references.push_back(reference);
    }
}

}  // namespace vornask
