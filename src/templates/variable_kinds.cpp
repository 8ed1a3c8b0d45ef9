#include "vornask/templates/variable_kinds.h"

#include <span>
#include <string_view>

namespace vornask {
namespace {

constexpr char16_t kPromptWithoutText = u'^';
constexpr char16_t kVariableSign = u'$';

struct Word {
    std::u16string_view text;
    std::int32_t code;
};

constexpr Word kOffsetUnits[] = {
    {u"years", PctOffsetUnit::Years},     {u"months", PctOffsetUnit::Months}, {u"weeks", PctOffsetUnit::Weeks},
    {u"days", PctOffsetUnit::Days},       {u"hours", PctOffsetUnit::Hours},   {u"minutes", PctOffsetUnit::Minutes},
    {u"seconds", PctOffsetUnit::Seconds},
};

constexpr Word kOperations[] = {
    {u"+", PctOpType::Add},
    {u"-", PctOpType::Subtract},
    {u"*", PctOpType::Multiply},
    {u"/", PctOpType::Divide},
};

std::int32_t CodeOf(const OString& text, std::span<const Word> words, std::int32_t otherwise) {
    for (const Word& word : words) {
        if (word.text == text.Wide()) return word.code;
    }
    return otherwise;
}

}  // namespace

void PctVariable_Template::ConfigurePromptData() {
    if (!promptName_.IsEmpty()) return;
    if (GetFieldName().IsEmpty()) {
        promptName_ = GetPellatrixFieldName();
        pellatrixPromptNaming_ = true;
    } else if (GetFieldName()[0] == kPromptWithoutText) {
        prompted_ = true;
    } else {
        promptName_ = GetFieldName();
    }
}

void PctVariable_Template::UpdateSerializedVariableType() {
    if (serialized_) SetVarType(IsStringType() ? PctVarType::StringCounter : PctVarType::NumberCounter);
}

void PctVariable_DateTime::SetOffsets(const OString& list) {
    OStringArray items;
    items.Split(list, ";");
    for (const OString& item : items) {
        const int colon = item.Find(u':');
        if (colon < 0) continue;

        offsetUnit_ = CodeOf(item.Left(colon), kOffsetUnits, PctOffsetUnit::None);
        const OString value = item.Mid(colon + 1);
        if (value[0] == kVariableSign) {
            SetSourceVar(value.Mid(1, value.GetLength() - 2));
        } else {
            offsetAmount_ = value;
        }
    }
}

void PctVariable_Offset::SetOpType(const OString& sign) { opType_ = CodeOf(sign, kOperations, opType_); }

void PctVariable_Reference::MergeReferenceData(const PctVariable_Reference& other) {
    if (!serialization_.GetIsSerialized() && other.serialization_.GetIsSerialized()) {
        serialization_ = other.serialization_;
    }
}

void PctVariable_Range::SetMinimum(const OString& minimum) {
    minimum_ = minimum;
    if (!minimum.IsEmpty()) hasMinimum_ = true;
}

void PctVariable_Range::SetMaximum(const OString& maximum) {
    maximum_ = maximum;
    if (!maximum.IsEmpty()) hasMaximum_ = true;
}

}  // namespace vornask
