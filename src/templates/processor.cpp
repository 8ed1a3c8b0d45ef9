// The processor's own state: its debug text, and the list of variables with its lookups.

#include "vornask/templates/processor.h"

#include <iterator>

#include "templates/variable_lookup.h"

namespace vornask {

PrinterCodeTemplateProcessor::~PrinterCodeTemplateProcessor() = default;

void PrinterCodeTemplateProcessor::Reset() {
    job_ = {};
    spareCounter_ = 1;
    spareFlag_ = false;
    ResetExt();
}

void PrinterCodeTemplateProcessor::SetStoreReferences(bool store) {
    job_.storing = store;
    Debug(store ? "[----- Enabling reference storage. -----]" : "[----- Disabling reference storage. -----]");
}

int PrinterCodeTemplateProcessor::GetNextPromptId() { return job_.nextPromptId++; }

int PrinterCodeTemplateProcessor::GetNextCounterId() {
    if (job_.counterId + 1 < counterLimit_) ++job_.counterId;
    return job_.counterId;
}

OString PrinterCodeTemplateProcessor::GetNextPlaceholderName() {
    return OString("<VAR") << job_.placeholderNumber++ << ">";
}

void PrinterCodeTemplateProcessor::AddDebugString(const OString& text) {
    job_.debugText << ++debugLineNumber_ << ": " << text << lineEnding_;
}

OString PrinterCodeTemplateProcessor::GetDebugDataString() {
    if (!debugMode_) return {};
    OString framed = OString::Raw();
    framed << lineEnding_ << lineEnding_ << "[--- Start PCT Data Debug Information ---]" << lineEnding_;
    framed << job_.debugText << "[--- End PCT Data Debug Information ---]" << lineEnding_;
    job_.debugText.Empty();
    return framed;
}

bool PrinterCodeTemplateProcessor::AddDataElement(PctVariable* variable) {
    if (!variable) return false;
    if (const char* reason = ReasonToRefuse(*variable)) {
        variable->SetIsActive(false);
        Debug(reason);
        return false;
    }
    job_.variables->Add(variable);
    return true;
}

const char* PrinterCodeTemplateProcessor::ReasonToRefuse(const PctVariable& variable) const {
    if (!job_.storing) return "\t^* Data Storage is temporarily suspended. Field was not added to list. *";
    if (job_.variables->Contains(variable)) {
        return "\t^* Duplicate Element: Field was not added to list. *";
    }
    const auto* asTemplate = dynamic_cast<const PctVariable_Template*>(&variable);
    if (asTemplate && FindMatchingTemplate(*asTemplate)) {
        return "\t^* Duplicate Template Definition: Field was not added to list. *";
    }
    return nullptr;
}

PctVariable* PrinterCodeTemplateProcessor::GetDataElementAt(int index) const {
    return index >= 0 && index < std::ssize(*job_.variables) ? (*job_.variables)[static_cast<std::size_t>(index)]
                                                             : nullptr;
}

PctVariable* PrinterCodeTemplateProcessor::GetVariableByFieldName(const OString& name, std::int32_t kind) const {
    return name.IsEmpty() ? nullptr : job_.variables->FirstByFieldName(name, kind);
}

PctVariable_Template* PrinterCodeTemplateProcessor::GetTemplateVariableByFieldName(const OString& name) const {
    return dynamic_cast<PctVariable_Template*>(GetVariableByFieldName(name, PctKind::Template));
}

PctVariable* PrinterCodeTemplateProcessor::GetVariableByPellatrixFieldName(const OString& name) const {
    return job_.variables->FirstByPellatrixFieldName(name);
}

PctVariable* PrinterCodeTemplateProcessor::GetVariableByDriverVarName(const OString& name) const {
    return FindVariable(*job_.variables,
                        [&](const PctVariable& listed) { return SameName(listed.GetDriverVariableName(), name); });
}

OString PrinterCodeTemplateProcessor::GetDriverVarByVariableName(const OString& name) const {
    const PctVariable* variable = GetVariableByFieldName(name, PctKind::Any);
    return variable ? variable->GetDriverVariableName() : OString();
}

PctVariable_Template* PrinterCodeTemplateProcessor::FindTemplate(const OString& fieldName,
                                                                 const OString& pellatrixName) const {
    PctVariable* found = GetVariableByFieldName(fieldName, PctKind::Template);
    return dynamic_cast<PctVariable_Template*>(found ? found : GetVariableByPellatrixFieldName(pellatrixName));
}

PctVariable_Template* PrinterCodeTemplateProcessor::FindMatchingTemplate(const PctVariable_Template& variable) const {
    return FindTemplate(variable.GetFieldName(), variable.GetPellatrixFieldName());
}

PctVariable_Template* PrinterCodeTemplateProcessor::FindParentTemplateVariable(const PctVariable& variable) const {
    PctVariable_Template* parent = FindTemplate(variable.GetSourceVar(), variable.GetSourceVar());
    return parent != &variable ? parent : nullptr;
}

PctVariable_Reference* PrinterCodeTemplateProcessor::FindMatchingReference(
    const PctVariable_Reference& reference) const {
    const std::vector<PctVariable_Reference*>& references = job_.variables->ReferencesTo(reference.GetSourceVar());
    return references.empty() ? nullptr : references.front();
}

std::vector<PctVariable_Reference*> PrinterCodeTemplateProcessor::GetTemplateReferences(
    const PctVariable_Template& variable) const {
    std::vector<PctVariable_Reference*> references;
    for (PctVariable_Reference* reference : job_.variables->ReferencesTo(variable.GetFieldName())) {
        if (reference->GetType() == PctKind::Reference) references.push_back(reference);
    }
    return references;
}

void PrinterCodeTemplateProcessor::CheckTemplateForReferenceSerialization(PctVariable_Template* variable) {
    if (!variable) return;
    for (PctVariable_Reference* reference : GetTemplateReferences(*variable)) {
        const PctSerializationData& serialization = reference->GetSerializationData();
        if (serialization.GetIsSerialized() != variable->GetIsSerialized()) {
            variable->SetIsSerialized(serialization.GetIsSerialized());
            variable->SetSerializeIncrement(serialization.GetSerializeIncrement());
            variable->UpdateSerializedVariableType();
        }
        reference->SetVarType(variable->GetVarType());
    }
}

}  // namespace vornask
