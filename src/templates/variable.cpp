#include "vornask/templates/variable.h"

#include <string_view>

namespace vornask {
namespace {

using Text = std::u16string_view;
constexpr std::size_t kNone = Text::npos;

constexpr Text kValueEnd = u");";
constexpr Text kQuotedValueEnd = u"\");";

/// Where the value of an attribute begins. A semicolon within another value counts as a separator too.
std::size_t FindValue(Text tag, Text name) {
    std::size_t separator = tag.find(u':');
    if (separator == 0 || name.find(u'(') != kNone) return kNone;

    // A separator directly behind another is not one.
    for (; separator != kNone; separator = tag.find(u';', separator + 2)) {
        const Text attribute = tag.substr(separator + 1);
        if (attribute.starts_with(name) && attribute.substr(name.size()).starts_with(u'(')) {
            return separator + 1 + name.size() + 1;
        }
    }
    return kNone;
}

}  // namespace

const OString PctVariable::TagDelimiterStart = u"\xB6\x7F";
const OString PctVariable::TagDelimiterEnd = u"\x7F\xB6";
const OString PctVariable::EmbeddedFieldValueStart = u"\xB6<";
const OString PctVariable::EmbeddedFieldValueEnd = u"/>;";

PctVariable::~PctVariable() = default;

std::int32_t PctVariable::GetBaseVarType(std::int32_t varType) {
    if (varType == PctVarType::String || varType == PctVarType::StringCounter) return PctVarType::String;
    if (varType == PctVarType::Number || varType == PctVarType::NumberCounter) return PctVarType::Number;
    return PctVarType::Other;
}

std::int32_t PctVariable::DetectVarType() {
    const bool numeric = displayData_.Wide().find_first_not_of(u"0123456789,-.") == kNone;
    varType_ = numeric ? PctVarType::Number : PctVarType::String;
    return varType_;
}

void PctVariable::ScanForHasPrintOutput(const OString& tag) {
    hasPrintOutput_ = GetPctDataField(tag, "NoPrint") != "1";
}

OString PctVariable::GetPctDataField(const OString& tag, const char* name) {
    if (!name) return {};
    const std::size_t start = FindValue(tag.Wide(), OString::CreateUsingCodePage(name, tag.GetCodePage()).Wide());
    const std::size_t end = tag.Wide().find(kValueEnd, start);
    if (end == kNone) return {};

    const OString value = tag.Mid(static_cast<int>(start), static_cast<int>(end - start));
    return value[0] == u'"' ? value.Mid(1, value.GetLength() - 2) : value;
}

std::int32_t PctVariable::GetPctDataFieldInt(const OString& tag, const char* name) {
    return GetPctDataField(tag, name).ToLong();
}

void PctVariable::RemovePctDataField(OString& text, const char* name) {
    const int start = text.Find(name);
    if (start < 0) return;
    const int end = text.Find(kQuotedValueEnd, start);
    if (end > 0) text.Delete(start, end - start + static_cast<int>(kQuotedValueEnd.size()));
}

}  // namespace vornask
