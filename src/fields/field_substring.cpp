/*
 * Sorts a piece of field data into template, variable tag, clock or plain text, and works out
 * which trailing part of it a counting field changes. Init reads the raw text in data_ and, except
 * for a clock, sets printData_, which the position methods measure. EncodeCode128 uses those
 * positions to split the text and then replaces printData_ with the encoded form, so positions
 * asked for afterwards refer to the encoded text.
 */
#include "vornask/fields/field_substring.h"

#include <algorithm>

#include "vornask/core/gs1_utility.h"
#include "vornask/datafonts/format_code128.h"
#include "vornask/foundation/markers.h"
#include "vornask/foundation/tagged_data_parser.h"

#include "foundation/tag_argument.h"

namespace vornask {
namespace {

bool BeginsWithFNC1(const OString& data) { return data.Wide().starts_with(u"^1"); }

/// The number of digits in the sum of `addend` and the number that the text begins with, which may be of any length.
int DigitsOfSum(std::u16string_view text, std::int64_t addend) {
    const auto length = static_cast<int>(std::find_if_not(text.begin(), text.end(), IsDigit) - text.begin());
    // Adds from the last digit to the first and keeps just the carry, so no integer type limits
    // the text. For "98" and 5 the carries are 13 / 10 = 1 and 10 / 10 = 1, which makes 2 + 1 = 3
    // digits.
    for (int at = length - 1; at >= 0; --at) addend = (addend + (text[at] - u'0')) / 10;
    return length + (addend > 0 || length == 0 ? static_cast<int>(std::to_string(addend).size()) : 0);
}

}  // namespace

FieldSubString::~FieldSubString() = default;

void FieldSubString::Init() {
    const char16_t* text = data_.Wide().c_str();
    if (TaggedDataParser::HasTemplateTag(text)) {
        SetType(FieldDataType::Template);
        printData_ = Placeholder();
        InitPrompt();
        InitMinimumDataLength();
        InitMaximumDataLength();
        // Has to come last: the placeholder and the prompt are read from the tag in data_, which
        // this overwrites.
        data_ = GetTemplateSampleData();
    } else if (TaggedDataParser::HasVariableTag(text)) {
        SetType(FieldDataType::VariableTag);
        printData_ = data_;
    } else if (TaggedDataParser::HasClockTag(text)) {
        SetType(FieldDataType::Clock);
        clock_.emplace().SetData(data_);
        clock_->Init();
    } else {
        printData_ = data_;
    }
}

OString FieldSubString::GetTemplateFieldName() const { return FindTagArgument(data_, "Name").value_or(""); }

OString FieldSubString::GetTemplateSampleData() const { return FindTagArgument(data_, "Data").value_or(""); }

OString FieldSubString::GetTemplatePrompt() const { return FindTagArgument(data_, "Prompt").value_or(""); }

OString FieldSubString::GetTemplateMinimum() const {
    return FindTagArgument(data_, "Minimum", kBareArgument).value_or("");
}

OString FieldSubString::GetTemplateMaximum() const {
    return FindTagArgument(data_, "Maximum", kBareArgument).value_or("");
}

OString FieldSubString::Placeholder() const {
    return OString::Raw() << kSectionSign << "[FIELD:\"" << GetTemplateFieldName() << "\"]";
}

void FieldSubString::InitPrompt() {
    prompt_ = GetTemplatePrompt();
    if (prompt_.IsEmpty()) prompt_ = Placeholder();
}

// Walks back from the end over digits, at most as many as the maximum width, where -1 means no
// limit. "AB123" gives 2 without a limit and 3 with a width of 2; text that ends in a non-digit
// gives its length, so the serial part is empty.
int FieldSubString::GetSerializedStartPos() const {
    if (IsPCT()) return 0;
    const int length = printData_.GetLength();
    const int most = maximumSerializableWidth_ == -1 ? length : maximumSerializableWidth_;
    int start = length;
    while (length - start < most && IsDigit(printData_[start - 1])) --start;
    return start;
}

int FieldSubString::GS1SerialLength() const {
    return BeginsWithFNC1(data_) ? GS1Utility::GetSerialFieldLength(data_) : 0;
}

// A bar code without a GS1 serial is serializable as a whole, and GetNonSerializablePart is then
// empty.
OString FieldSubString::GetSerializablePart() const {
    if (!IsBarCode()) return printData_.Mid(GetSerializedStartPos());
    const int length = GS1SerialLength();
    return length > 0 ? data_.Right(length) : data_;
}

OString FieldSubString::GetNonSerializablePart() const {
    if (!IsBarCode()) return printData_.Left(GetSerializedStartPos());
    const int length = GS1SerialLength();
    return printData_.Left(length > 0 ? printData_.GetLength() - length : 0);
}

// Tells how many trailing characters may change when the number is counted up count times. For
// "A0098" with increment 1 and count 5, "98" grows to 103, so three digits are needed and the
// result is 3.
int FieldSubString::GetMaxSerializableCharacters(int count) const {
    OString serial = printData_.Mid(GetSerializedStartPos());
    if (increment_ < 0) return serial.GetLength();

    serial.TrimLeft(u"0");
    int digitsLeft = DigitsOfSum(serial.Wide(), std::int64_t{std::max(count, 0)} * increment_);
    // Non-digits passed on the way back count too: "AB98" with the same sum runs to the start of
    // the text and gives 4.
    int start = printData_.GetLength();
    while (start > 0 && digitsLeft > 0) digitsLeft -= IsDigit(printData_[--start]) ? 1 : 0;
    return std::max(printData_.GetLength() - start, serial.GetLength());
}

void FieldSubString::EncodeCode128(FormatCode128& formatter, int count) {
    if (!IsSerialized() || BeginsWithFNC1(printData_)) {
        printData_ = formatter.Encode(printData_);
        return;
    }

    // Measured before anything is encoded, because encoding changes the length. With the numbers
    // above, "LOT0098" splits into "LOT0" and "098".
    const int fixedLength = printData_.GetLength() - GetMaxSerializableCharacters(count);
    if (fixedLength < 1) return formatter.SwitchToCodesetB(printData_, false);

    OString counted = printData_.Mid(fixedLength);
    formatter.RemoveCodesetCharacters(counted);
    OString encoded = formatter.Encode(printData_.Left(fixedLength));
    // Code 128 packs two digits into one symbol character in codeset C but holds one in B, so the
    // switch to B stands between the fixed part and the counted digits.
    formatter.SwitchToCodesetB(encoded, true);
    printData_ = encoded + formatter.Encode(counted);
}

}  // namespace vornask
