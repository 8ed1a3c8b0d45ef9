// Rewritten texts: finding their placeholder runs, and putting values back in.

#include <optional>
#include <string>

#include "vornask/foundation/markers.h"
#include "vornask/templates/processor.h"

namespace vornask {
namespace {

constexpr std::uint32_t kWesternCodePage = 1252;

/// The text with every run from `open` through `close` replaced by what `replace` makes of its inside. Nothing when
/// there is no whole run.
template <class Replace>
std::optional<OString> ReplaceRuns(const OString& text, const OString& open, const OString& close, Replace replace) {
    OString result = text.Left(0);
    int done = 0;
    for (int start = 0; (start = text.Find(open, done)) >= 0;) {
        const int inside = start + open.GetLength();
        const int end = text.Find(close, inside);
        if (end < 0) break;
        result << text.Mid(done, start - done) << replace(text.Mid(inside, end - inside));
        done = end + close.GetLength();
    }
    if (done == 0) return std::nullopt;
    return result + text.Mid(done);
}

}  // namespace

const OString PrinterCodeTemplateProcessor::PellatrixFieldDefinition =
    OString::CreateUsingCodePage(kSectionSign + std::string("[FIELD:\"<qzfieldname>\"]"), kWesternCodePage);

OString PrinterCodeTemplateProcessor::GetRecordOutput(const OString& placeholder, std::int32_t wanted) {
    const PctVariable* variable = job_.variables->FirstByPlaceholderName(placeholder);
    if (!variable) return {};

    OString value =
        variable->GetAlterDisplayData().IsEmpty() ? variable->GetDisplayData() : variable->GetAlterDisplayData();
    if (wanted != PctVarType::Other && wanted != variable->GetVarType()) {
        ConvertVariableTypeOutput(value, variable->GetVarType(), wanted);
    }
    return value;
}

bool PrinterCodeTemplateProcessor::ReplaceVariablePlaceholderValues(OString& text, std::int32_t wanted) {
    if (disabled_) return false;
    auto replaced = ReplaceRuns(text, PctVariable::TagDelimiterStart, PctVariable::TagDelimiterEnd,
                                [&](const OString& placeholder) { return GetRecordOutput(placeholder, wanted); });
    if (!replaced) return false;
    text = std::move(*replaced);
    return true;
}

void PrinterCodeTemplateProcessor::GetNextVariableLocation(const OString& text, int& position, int& length) {
    length = 0;
    position = text.Find(PctVariable::TagDelimiterStart, position);
    if (position < 0) return;
    const int end = text.Find(PctVariable::TagDelimiterEnd, position + PctVariable::TagDelimiterStart.GetLength());
    if (end >= 0) length = end + PctVariable::TagDelimiterEnd.GetLength() - position;
}

OString PrinterCodeTemplateProcessor::StripFormattingCodes(const OString& text) {
    return ReplaceRuns(text, PctVariable::EmbeddedFieldValueStart, PctVariable::EmbeddedFieldValueEnd,
                       [](const OString&) { return OString(); })
        .value_or(text);
}

OString PrinterCodeTemplateProcessor::CreateFieldSectionText(const OString& fieldName) {
    OString text = PellatrixFieldDefinition;
    text.Replace("<qzfieldname>", fieldName);
    return text;
}

}  // namespace vornask
