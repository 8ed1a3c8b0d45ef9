// The phases: which variables the module's hooks see, and in which order.

#include <algorithm>
#include <span>

#include "vornask/templates/processor.h"

namespace vornask {
namespace {

constexpr std::int32_t kMappingOrder[] = {
    PctKind::Template, PctKind::Reference, PctKind::Variable,      PctKind::DateTime,
    PctKind::Offset,   PctKind::Range,     PctKind::TextTransform,
};
constexpr std::int32_t kDefinitionOrder[] = {
    PctKind::Template,  PctKind::VirtualData,   PctKind::Variable, PctKind::Range,
    PctKind::Reference, PctKind::TextTransform, PctKind::Offset,   PctKind::PrinterData,
};
constexpr std::int32_t kPromptDeclarationOrder[] = {PctKind::Template, PctKind::VirtualData};

/// Goes by index, because a hook may make the list grow.
template <class Visit>
void ForEachOfKind(const PrinterCodeTemplateProcessor& processor, std::int32_t kind, Visit visit) {
    for (int index = 0; PctVariable* variable = processor.GetDataElementAt(index); ++index) {
        if (variable->GetType() == kind) visit(*variable);
    }
}

/// Calls `visit` with the variable as whichever of `Classes` it is, and not at all when it is none of them.
template <class... Classes, class Visit>
void VisitAs(PctVariable& variable, Visit visit) {
    const auto visitIf = [&](auto* derived) {
        if (derived) visit(*derived);
    };
    (visitIf(dynamic_cast<Classes*>(&variable)), ...);
}

/// `VisitAs` for the classes that `AssignVariable` takes, and for `More`.
template <class... More, class Visit>
void VisitAsItsClass(PctVariable& variable, Visit visit) {
    VisitAs<PctVariable_Template, PctVariable_DateTime, PctVariable_Offset, PctVariable_Reference, PctVariable_Range,
            PctVariable_TextTransform, PctVariable_Variable, PctVariable_VirtualData, More...>(variable, visit);
}

}  // namespace

OString PrinterCodeTemplateProcessor::ProcessPhase(int phase) {
    if (disabled_) return {};
    CreateVariableMappings();
    return ProcessPhaseExt(phase);
}

OString PrinterCodeTemplateProcessor::PhaseHeader(const char* header) const {
    return debugMode_ ? OString::Raw(header) + lineEnding_ : OString::Raw();
}

OString PrinterCodeTemplateProcessor::DeclarePctVariables() {
    OString code = PhaseHeader("[Debug Info: Declare Variables Phase]");
    CreateVariableMappings();
    return code;
}

OString PrinterCodeTemplateProcessor::DefinePctVariables() {
    OString code = PhaseHeader("[Debug Info: Define Variables Phase]");
    code += SaveAllPromptedVariables();
    code += OutputPctVariables();
    return code;
}

OString PrinterCodeTemplateProcessor::DeclareCounterVariables() {
    OString code = PhaseHeader("[Debug Info: Declare Counter Phase]");
    code += GenerateCounterVariableDeclarations();
    return code;
}

OString PrinterCodeTemplateProcessor::DefineCounterVariables() {
    return PhaseHeader("[Debug Info: Define Counter Phase]");
}

OString PrinterCodeTemplateProcessor::DefineDateTimeVariables() {
    OString code = PhaseHeader("[Debug Info: Define Clock/DateTime Phase]");
    ExportFieldDefinitionsOfType(PctKind::DateTime, code);
    return code;
}

void PrinterCodeTemplateProcessor::CreateVariableMappings() {
    StartVariableProcessingPhase();
    for (const std::int32_t kind : kMappingOrder) CreateVariableMappings(kind);
    MapVirtualDataFields();
}

void PrinterCodeTemplateProcessor::CreateVariableMappings(std::int32_t kind) {
    ForEachOfKind(*this, kind, [&](PctVariable& variable) {
        if (variable.HasBeenMapped()) return;
        VisitAsItsClass(variable, [&](auto& derived) { AssignVariable(derived); });
        variable.SetHasBeenMapped(true);
        if (!variable.GetPlaceholderName().IsEmpty()) {
            Debug("Variable Field ", variable.GetPlaceholderName(), " assigned driver variable ",
                  variable.GetDriverVariableName());
        }
    });
}

void PrinterCodeTemplateProcessor::MapVirtualDataFields() {
    ForEachOfKind(*this, PctKind::VirtualData, [&](PctVariable& variable) {
        auto* field = dynamic_cast<PctVariable_VirtualData*>(&variable);
        if (field && !field->HasData()) MapVirtualDataField(*field);
    });
}

void PrinterCodeTemplateProcessor::MapVirtualDataField(PctVariable_VirtualData& field) {
    const std::span<PctVariable* const> matches = job_.variables->ByFieldId(field.GetSourceId());
    // The last match stands, but a field that matches itself keeps what an earlier match gave it. So the last two
    // decide, and the others count only for the debug line that each match has.
    const std::size_t deciding = debugMode_ ? matches.size() : std::min<std::size_t>(matches.size(), 2);
    const PctVariable* source = nullptr;
    for (const PctVariable* listed : matches.last(deciding)) {
        if (!source || listed != &field) source = listed;
        Debug("\t ^* Mapped virtual field ", field.GetSourceId(), "/", field.GetPlaceholderName(), " to placeholder ",
              listed->GetPlaceholderName(), "\n\t    > New field display text is ", source->GetDriverVariableName());
    }
    if (!source) return;
    field.SetVarType(source->GetVarType());
    field.SetDriverVariableName(source->GetDriverVariableName());
    field.SetDisplayData(source->GetDriverVariableName());
}

void PrinterCodeTemplateProcessor::ExportFieldDefinitionsOfType(std::int32_t kind, OString& code) {
    const bool exported = kind >= PctKind::Template && kind <= PctKind::VirtualData;
    const auto append = [&](const auto& derived) { code += ExportFieldDefinition(derived); };
    ForEachOfKind(*this, kind, [&](PctVariable& variable) {
        if (variable.HasBeenDefined()) return;
        if (exported) VisitAsItsClass<PctVariable_PrinterData>(variable, append);
        variable.SetHasBeenDefined(true);
    });
}

OString PrinterCodeTemplateProcessor::OutputPctVariables() {
    OString code = OString::Raw();
    for (const std::int32_t kind : kDefinitionOrder) ExportFieldDefinitionsOfType(kind, code);
    return code;
}

OString PrinterCodeTemplateProcessor::GeneratePctPromptDeclarations() {
    OString code = OString::Raw();
    for (const std::int32_t kind : kPromptDeclarationOrder) ExportFieldDefinitionsOfType(kind, code);
    return code;
}

OString PrinterCodeTemplateProcessor::GenerateCounterVariableDeclarations() {
    OString code = OString::Raw();
    for (int index = 0; PctVariable* variable = GetDataElementAt(index); ++index) {
        auto* counter = dynamic_cast<PctVariable_Template*>(variable);
        if (!counter || !counter->GetIsSerialized() || counter->HasBeenDeclared()) continue;
        code += ExportCounterDefinition(*counter);
        counter->SetHasBeenDeclared(true);
    }
    return code;
}

OString PrinterCodeTemplateProcessor::GeneratePctPromptDefinitions() {
    OString code = OString::Raw();
    ForEachOfKind(*this, PctKind::Template, [&](PctVariable& variable) {
        if (auto* prompted = dynamic_cast<PctVariable_Template*>(&variable)) code += ExportPrompt(*prompted);
    });
    return code;
}

}  // namespace vornask
