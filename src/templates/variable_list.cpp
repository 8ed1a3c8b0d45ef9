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
    variable->listing_.indexed = indexed_.data();
    variable->listing_.position = variables_.size() - 1;
}

bool PctVariableList::Contains(const PctVariable& variable) const {
    return variable.listing_.indexed == indexed_.data();
}

PctVariable* PctVariableList::FirstByFieldName(const OString& name, std::int32_t kind) const {
    CatchUp(PctVariable::kByParsingNames);
    if (kind == PctKind::Any) {
        PctVariable* const* found = Find(byFieldName_, name);
        return found ? *found : nullptr;
    }
    const auto ofKind = byKindAndFieldName_.find(kind);
    PctVariable* const* found = ofKind != byKindAndFieldName_.end() ? Find(ofKind->second, name) : nullptr;
    return found ? *found : nullptr;
}

PctVariable* PctVariableList::FirstByPellatrixFieldName(const OString& name) const {
    CatchUp(PctVariable::kByParsingNames);
    PctVariable* const* found = Find(byPellatrixFieldName_, name);
    return found ? *found : nullptr;
}

const std::vector<PctVariable_Reference*>& PctVariableList::ReferencesTo(const OString& source) const {
    static const std::vector<PctVariable_Reference*> kNone;
    CatchUp(PctVariable::kByParsingNames);
    const std::vector<PctVariable_Reference*>* found = Find(referencesBySource_, source);
    return found ? *found : kNone;
}

PctVariable* PctVariableList::FirstByPlaceholderName(const OString& name) const {
    CatchUp(PctVariable::kByPhaseNames);
    PctVariable* const* found = Find(byPlaceholderName_, name);
    return found ? *found : nullptr;
}

const std::pmr::vector<PctVariable*>& PctVariableList::ByFieldId(const OString& id) const {
    static const std::pmr::vector<PctVariable*> kNone;
    CatchUp(PctVariable::kByPhaseNames);
    const std::pmr::vector<PctVariable*>* found = Find(byFieldId_, id);
    return found ? *found : kNone;
}

/// Indexes a group of names for the variables listed since its last lookup, or for all of them again after one that
/// was indexed has been renamed.
void PctVariableList::CatchUp(PctVariable::Lookup lookup) const {
    PctVariable::Indexed& indexed = indexed_[lookup];
    // The old name of a renamed variable may be gone already: nothing reads the index before it is cleared.
    if (indexed.stale) {
        Clear(lookup);
        indexed = {};
    }
    // One at a time, so that a variable whose indexing ran out of memory is indexed again at the next lookup.
    for (; indexed.count < variables_.size(); ++indexed.count) Index(lookup, *variables_[indexed.count]);
}

void PctVariableList::Clear(PctVariable::Lookup lookup) const {
    if (lookup == PctVariable::kByPhaseNames) {
        byPlaceholderName_.clear();
        byFieldId_.clear();
        return;
    }
    byFieldName_.clear();
    byKindAndFieldName_.clear();
    byPellatrixFieldName_.clear();
    referencesBySource_.clear();
}

/// Each entry keeps the first variable that has its name, or all of them in list order, and indexing a variable twice
/// changes nothing.
void PctVariableList::Index(PctVariable::Lookup lookup, PctVariable& variable) const {
    if (lookup == PctVariable::kByPhaseNames) {
        byPlaceholderName_.try_emplace(variable.GetPlaceholderName().Narrow(), &variable);
        std::pmr::vector<PctVariable*>& sharing = byFieldId_[variable.GetFieldId().Narrow()];
        if (sharing.empty() || sharing.back() != &variable) sharing.push_back(&variable);
        return;
    }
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
