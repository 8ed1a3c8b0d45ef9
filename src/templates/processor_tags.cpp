// What each kind of tag declares.

#include <cstdlib>
#include <string>
#include <string_view>

#include "vornask/templates/processor.h"

namespace vornask {
namespace {

constexpr std::string_view kNameAlphabet = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kAlphabetSize = static_cast<int>(kNameAlphabet.size());
constexpr std::size_t kNameLength = 16;

/// The attributes of the tag that a cursor took last.
class Attributes {
public:
    explicit Attributes(const PctDynamicData_FieldData& cursor) : tag_(cursor.GetTagText()) {}

    const OString& Whole() const { return tag_; }
    OString Text(const char* name) const { return PctVariable::GetPctDataField(tag_, name); }
    std::int32_t Number(const char* name) const { return PctVariable::GetPctDataFieldInt(tag_, name); }
    bool Switch(const char* name) const { return Text(name) == "true"; }

private:
    OString tag_;
};

}  // namespace

/// False for a tag that is no reason to rewrite its field.
bool PrinterCodeTemplateProcessor::HandleTag(PctDynamicData_FieldData& cursor) {
    switch (cursor.GetTagKind()) {
        case PctKind::Template: Parse_TemplateTag(cursor); break;
        case PctKind::DateTime: Parse_DateTimeTag(cursor); break;
        case PctKind::Offset: Parse_OffsetFieldTag(cursor); break;
        case PctKind::Reference: Parse_ReferenceFieldTag(cursor); break;
        case PctKind::Range: Parse_RangeFieldTag(cursor); break;
        case PctKind::TextTransform: Parse_TextTransformTag(cursor); break;
        case PctKind::VirtualData: Parse_VirtualFieldTag(cursor); break;
        case PctKind::OutputOptions: Parse_OutputOptionsTag(cursor); return true;
        default: return false;
    }
    cursor.ReplaceTag(cursor.GetReplacementText());
    return true;
}

int PrinterCodeTemplateProcessor::ProcessTagForOutput(const PctVariable& variable, OString& replacement) {
    if (!variable.GetPlaceholderName().IsEmpty()) {
        Debug("\t ^* Field was assigned placeholder ", variable.GetPlaceholderName());
    }
    if (!variable.GetHasPrintOutput() || !variable.GetIsActive()) {
        replacement.Empty();
        return PctParseResult::NotPrinted;
    }
    replacement = variable.GetPlaceholderName();
    return PctParseResult::Rewritten;
}

OString PrinterCodeTemplateProcessor::CreateFieldName() {
    std::string name(kNameLength, ' ');
    do {
        // The C library's generator, which the module may seed, and which this library never does.
        for (char& character : name) character = kNameAlphabet[static_cast<std::size_t>(std::rand() % kAlphabetSize)];
    } while (GetVariableByFieldName(name, PctKind::Any));
    return name;
}

int PrinterCodeTemplateProcessor::Parse_TemplateTag(PctDynamicData_FieldData& cursor) {
    const Attributes tag(cursor);
    NewVariable<PctVariable_Template> variable;
    variable->SetPellatrixFieldName(tag.Text("Name"));
    if (const PctVariable_Template* listed = FindMatchingTemplate(*variable)) {
        Debug("\t ^* Template field is a duplicate, assigning to existing template instead. *");
        return ProcessTagForOutput(*listed, cursor.GetReplacementText());
    }

    variable->SetDisplayData(tag.Text("Data"));
    variable->ScanForHasPrintOutput(tag.Whole());
    variable->SetIsSerialized(cursor.GetSerializationData().GetIsSerialized());
    variable->SetSerializeIncrement(cursor.GetSerializationData().GetSerializeIncrement());
    variable->SetFieldName(tag.Text("VarTitle"));
    variable->SetPromptName(tag.Text("Prompt"));
    variable->SetPlaceholderName(GetNextPlaceholderName());
    variable->SetMinPromptDataLength(tag.Number("Minimum"));
    variable->SetMaxPromptDataLength(tag.Number("Maximum"));
    variable->ConfigurePromptData();

    generatingPrompts_ = true;
    CheckTemplateForReferenceSerialization(&*variable);
    variable.OfferTo(*this);
    return ProcessTagForOutput(*variable, cursor.GetReplacementText());
}

int PrinterCodeTemplateProcessor::Parse_DateTimeTag(PctDynamicData_FieldData& cursor) {
    const Attributes tag(cursor);
    NewVariable<PctVariable_DateTime> clock;
    clock->SetOffsets(tag.Text("Offsets"));
    clock->ScanForHasPrintOutput(tag.Whole());
    clock->SetFormat(tag.Text("Format"));
    clock->SetDisplayData(clock->GetFormat());
    clock->SetLanguage(tag.Text("Language"));
    clock->SetPlaceholderName(GetNextPlaceholderName());
    clock.OfferTo(*this);
    return ProcessTagForOutput(*clock, cursor.GetReplacementText());
}

int PrinterCodeTemplateProcessor::Parse_OffsetFieldTag(PctDynamicData_FieldData& cursor) {
    const Attributes tag(cursor);
    NewVariable<PctVariable_Offset> offset;
    offset->SetSourceVar(tag.Text("SourceVar"));
    offset->SetDisplayData(tag.Text("Data"));
    offset->ScanForHasPrintOutput(tag.Whole());
    offset->SetOpType(tag.Text("OpType"));
    offset->SetFieldName(tag.Text("Name"));
    offset->SetDestVar(tag.Text("DestVar"));
    offset->SetFieldId(tag.Text("FieldId"));

    // An offset has no placeholder of its own: what is printed is its destination.
    if (offset->HasDestVar()) {
        offset->SetHasPrintOutput(false);
    } else {
        const NewVariable<PctVariable_Variable> target = CreateNewVirtualTargetForTransform(*offset, cursor);
        offset->SetDestVar(target->GetFieldName());
        if (!offset->GetSourceVar().IsEmpty()) target->SetDisplayData(offset->GetDisplayData());
        cursor.ReplaceTag(target->GetPlaceholderName());
    }
    offset.OfferTo(*this);
    return ProcessTagForOutput(*offset, cursor.GetReplacementText());
}

auto PrinterCodeTemplateProcessor::CreateNewVirtualTargetForTransform(const PctVariable_Offset& offset,
                                                                      PctDynamicData_FieldData& /*cursor*/)
    -> NewVariable<PctVariable_Variable> {
    NewVariable<PctVariable_Variable> target;
    target->SetFieldName(CreateFieldName());
    target->SetVarType(offset.GetVarType());
    target.OfferTo(*this);
    target->SetPlaceholderName(GetNextPlaceholderName());

    OString onlyForTheDebugLine;
    ProcessTagForOutput(*target, onlyForTheDebugLine);
    return target;
}

int PrinterCodeTemplateProcessor::Parse_ReferenceFieldTag(PctDynamicData_FieldData& cursor) {
    const Attributes tag(cursor);
    NewVariable<PctVariable_Reference> reference;
    reference->SetSourceVar(tag.Text("SourceVar"));
    reference->ScanForHasPrintOutput(tag.Whole());
    reference->SetSerializationData(cursor.GetSerializationData());

    PctVariable_Reference* kept = FindMatchingReference(*reference);
    if (kept) {
        kept->MergeReferenceData(*reference);
        Debug("\t ^* Field reference is a duplicate, assigning to existing reference instead. *");
    } else {
        reference->SetPlaceholderName(GetNextPlaceholderName());
        reference.OfferTo(*this);
        kept = &*reference;
    }
    CheckTemplateForReferenceSerialization(FindParentTemplateVariable(*kept));
    return ProcessTagForOutput(*kept, cursor.GetReplacementText());
}

int PrinterCodeTemplateProcessor::Parse_RangeFieldTag(PctDynamicData_FieldData& cursor) {
    const Attributes tag(cursor);
    NewVariable<PctVariable_Range> range;
    range->ScanForHasPrintOutput(tag.Whole());
    range->SetSourceVar(tag.Text("SourceVar"));
    range->SetMinimum(tag.Text("Minimum"));
    range->SetMaximum(tag.Text("Maximum"));
    range->SetShowMinWarning(tag.Switch("ShowMinWarning"));
    range->SetShowMaxWarning(tag.Switch("ShowMaxWarning"));
    range.OfferTo(*this);
    return ProcessTagForOutput(*range, cursor.GetReplacementText());
}

int PrinterCodeTemplateProcessor::Parse_TextTransformTag(PctDynamicData_FieldData& cursor) {
    const Attributes tag(cursor);
    NewVariable<PctVariable_TextTransform> transform;
    transform->ScanForHasPrintOutput(tag.Whole());
    transform->SetSourceVar(tag.Text("SourceVar"));
    transform->SetUseMinimum(tag.Switch("UseMinimum"));
    transform->SetUseMaximum(tag.Switch("UseMaximum"));
    transform->SetMinimum(tag.Number("Minimum"));
    transform->SetMaximum(tag.Number("Maximum"));
    transform->SetMinimumPadChar(tag.Text("MinimumPadChar"));
    transform->SetShowMinWarning(tag.Switch("ShowMinWarning"));
    transform->SetShowMaxWarning(tag.Switch("ShowMaxWarning"));
    if (tag.Text("MinimumPadDirection") == "right") transform->SetMinimumPadDirection(PctPadDirection::Right);
    transform.OfferTo(*this);
    return ProcessTagForOutput(*transform, cursor.GetReplacementText());
}

int PrinterCodeTemplateProcessor::Parse_VirtualFieldTag(PctDynamicData_FieldData& cursor) {
    NewVariable<PctVariable_VirtualData> field;
    field->SetFieldName(CreateFieldName());
    field->SetSourceId(Attributes(cursor).Text("SourceId"));
    field.OfferTo(*this);
    field->SetPlaceholderName(GetNextPlaceholderName());
    return ProcessTagForOutput(*field, cursor.GetReplacementText());
}

int PrinterCodeTemplateProcessor::Parse_OutputOptionsTag(PctDynamicData_FieldData& cursor) {
    continuePrompting_ = Attributes(cursor).Switch("ContinuePrompting");
    return PctParseResult::NotPrinted;
}

}  // namespace vornask
