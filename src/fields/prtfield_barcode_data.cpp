// What a bar-code field reads out of the data itself.

#include <algorithm>
#include <optional>
#include <string_view>

#include "vornask/core/gs1_utility.h"
#include "vornask/fields/prtfield_barcode.h"
#include "vornask/foundation/tagged_data_parser.h"

namespace vornask {
namespace {

/// A start character and FNC1.
constexpr std::size_t kGS1StartLength = 2;

// The size is tested first because both bytes are read. The start codes A to C are taken as one
// continuous range.
bool HasGS1Start(std::string_view data) {
    if (data.size() < kGS1StartLength) return false;
    const auto start = static_cast<std::uint8_t>(data[0]);
    return start >= Code128Byte::StartA && start <= Code128Byte::StartC &&
           static_cast<std::uint8_t>(data[1]) == Code128Byte::FNC1;
}

/// Empty unless the text begins with that many digits.
std::string_view LeadingDigits(std::string_view text, std::size_t count) {
    // substr shortens the piece when the text is too short, so the size has to be compared before
    // the digits count.
    const std::string_view start = text.substr(0, count);
    return start.size() == count && IsAllDigits(start) ? start : std::string_view();
}

/// The identifier of two or three digits that the elements begin with, if they do.
std::string_view ShortIdentifier(std::string_view elements) {
    // Two digits are tried first; three are looked at when the first two are not an identifier by
    // themselves.
    const std::string_view two = LeadingDigits(elements, 2);
    if (!two.empty() && GS1Utility::Is2DigitAI(ParseLong(two))) return two;
    const std::string_view three = LeadingDigits(elements, 3);
    return !three.empty() && GS1Utility::Is3DigitAI(ParseLong(three)) ? three : std::string_view();
}

bool IsOneSSCCOrGTIN(std::string_view elements) {
    // The identifier of two digits plus 18 digits for an SSCC, or plus 14 for a GTIN. Text of
    // exactly that length has no room for a second element.
    constexpr std::size_t kSSCCLength = 20;
    constexpr std::size_t kGTINLength = 16;
    const bool fits = (elements.starts_with("00") && elements.size() == kSSCCLength) ||
                      (elements.starts_with("01") && elements.size() == kGTINLength);
    // The data that takes a tag's place has a length of its own.
    return fits && !TaggedDataParser::HasTemplateTag(OString::Raw(elements).Wide().c_str());
}

/// The encodations of Data Matrix ECC 000-140.
namespace FormatId {
enum : int { Numeric = 1, UpperCase = 2, Punctuation = 3, Alphanumeric = 4, Ascii = 5, EightBit = 6 };
}  // namespace FormatId

constexpr char kCaret = '^';

/// The length of the count and the bytes that follow a byte-mode mark.
std::optional<std::size_t> ByteSegmentLength(std::string_view rest) {
    // Four digits give the number of bytes that follow. "0003abcXYZ" yields 4 + 3 = 7, so "XYZ" is
    // scanned again, while "0009ab" claims 13 of 6 bytes and fails.
    constexpr std::size_t kCountDigits = 4;
    const std::string_view count = LeadingDigits(rest, kCountDigits);
    const std::size_t length = kCountDigits + ParseLong(count);
    return !count.empty() && length <= rest.size() ? std::optional(length) : std::nullopt;
}

/// The length up to the next mark. A caret that is the second byte of a character is no mark.
std::optional<std::size_t> KanjiSegmentLength(std::string_view rest) {
    constexpr std::uint32_t kShiftJIS = 932;
    std::size_t length = 0;
    while (length < rest.size() && rest[length] != kCaret) {
        // In Shift-JIS the second byte of a character can have the value of a caret, so both bytes
        // are stepped over together. A lead byte at the very end pushes the length past the text,
        // which the last line turns into a failure.
        length += IsDBCSLeadByteEx(kShiftJIS, static_cast<std::uint8_t>(rest[length])) ? 2 : 1;
    }
    return length <= rest.size() ? std::optional(length) : std::nullopt;
}

/// How much of what follows a mode's mark is copied without a look for further marks.
std::optional<std::size_t> LiteralLength(char mode, std::string_view rest) {
    // Modes A and N give 0, so their text goes back through the caller's loop, where doubled
    // carets are still reduced.
    if (mode == 'B') return ByteSegmentLength(rest);
    return mode == 'K' ? KanjiSegmentLength(rest) : 0;
}

// Replaces each mark of a caret and a mode letter by the separator and the letter. With a comma,
// "^A12^B0003abc" becomes "A12,B0003abc"; the byte count stays in the output. The result is empty
// as an optional when a byte or Kanji segment is cut short.
std::optional<std::string> WithModeLetters(std::string_view rest, char separator) {
    constexpr std::string_view kModes = "ABKN";
    std::string result;
    while (!rest.empty()) {
        // NUL stands for "no mark" and is not among the mode letters, so plain characters take the
        // copying branch.
        const char marked = rest.size() > 1 && rest[0] == kCaret ? rest[1] : '\0';
        if (kModes.find(marked) == std::string_view::npos) {
            result += rest[0];
            // Two carets stand for one and are both consumed. A caret before any other character
            // is copied as it is, and that character is handled on the next turn.
            rest.remove_prefix(marked == kCaret ? 2 : 1);
            continue;
        }

        rest.remove_prefix(2);
        const auto literal = LiteralLength(marked, rest);
        if (!literal) return std::nullopt;
        // The first segment gets no separator in front of it.
        if (!result.empty()) result += separator;
        result.append(1, marked).append(rest.substr(0, *literal));
        rest.remove_prefix(*literal);
    }
    return result;
}

std::int32_t CopyWithModeLetters(std::string_view input, char* output, std::int32_t outputSize, char separator) {
    if (!output) return -1;
    const auto result = WithModeLetters(input, separator);
    // Five characters need an output size of 6 for the terminator. Zero and negative sizes fail
    // here as well, and nothing has been written to output at that point.
    if (!result || std::ssize(*result) >= outputSize) return -1;
    std::copy_n(result->c_str(), result->size() + 1, output);
    return static_cast<std::int32_t>(result->size());
}

}  // namespace

bool prtfield_barcode::Code128_IsUCCEAN() const {
    return (Code128Options() & Code128Option::UCCEAN) != 0 || (IsLinearCode128() && HasGS1Start(data_));
}

std::uint8_t prtfield_barcode::Code128_GetStartingByte() const {
    return IsLinearCode128() ? static_cast<std::uint8_t>(*GetData()) : 0;
}

// Gives the identifier if the data can be taken as a single element. A short identifier counts
// when the single-identifier test holds or the length fits exactly: "01" with 14 digits gives
// "01", but with more data behind it gives nothing unless that test holds. Without a short
// identifier, the first four digits are returned, or nothing if there are fewer.
OString prtfield_barcode::Code128_GetAI() const {
    if (!Code128_IsUCCEAN()) return {};
    const std::string_view elements = std::string_view(data_).substr(HasGS1Start(data_) ? kGS1StartLength : 0);
    const std::string_view identifier = ShortIdentifier(elements);
    if (identifier.empty()) return LeadingDigits(elements, 4);
    return Code128_IsUCCEAN_SingleAI() || IsOneSSCCOrGTIN(elements) ? OString(identifier) : OString();
}

// An octal escape ends after three digits, so this reads as the record separator, the digits 05
// and the group separator.
const char* prtfield_barcode::DataMatrix_GetMacro5PrefixString() { return "[)>\03605\035"; }

const char* prtfield_barcode::DataMatrix_GetMacro6PrefixString() { return "[)>\03606\035"; }

bool prtfield_barcode::DataMatrix_IsECC200PrefixMacro56() const {
    return DataMatrix_GetECC() == kDataMatrixECC200 && (data_.starts_with(DataMatrix_GetMacro5PrefixString()) ||
                                                        data_.starts_with(DataMatrix_GetMacro6PrefixString()));
}

// Picks the narrowest format that can hold the data, testing for the widest first. "12 3" is
// numeric, "AB" upper case, "AB1" alphanumeric, "A-1" punctuation and "a1" ASCII. A space fits
// every format and so decides nothing; null or empty data counts as numeric.
int prtfield_barcode::DataMatrix_ConvertAutoFormatId(const unsigned char* data, int length) {
    if (!data || length < 1) return FormatId::Numeric;
    const auto any = [=](auto test) { return std::any_of(data, data + length, test); };
    const auto isLetter = [](int byte) { return byte >= 'A' && byte <= 'Z'; };
    const auto isPunctuation = [](int byte) { return byte >= ',' && byte <= '/'; };
    const auto isOther = [=](int byte) {
        return byte != ' ' && !IsDigit(byte) && !isLetter(byte) && !isPunctuation(byte);
    };

    // Must precede the ASCII test, because bytes above 127 also satisfy isOther.
    if (any([](int byte) { return byte > INT8_MAX; })) return FormatId::EightBit;
    if (any(isOther)) return FormatId::Ascii;
    if (any(isPunctuation)) return FormatId::Punctuation;
    if (!any(isLetter)) return FormatId::Numeric;
    return any(IsDigit) ? FormatId::Alphanumeric : FormatId::UpperCase;
}

std::int32_t prtfield_barcode::QRCodeManual(const char* input, char* output, std::int32_t outputSize, char separator) {
    return input ? CopyWithModeLetters(input, output, outputSize, separator) : -1;
}

// Takes an explicit length, so the input may contain NULs and needs no terminator, unlike the
// overload above.
std::int32_t prtfield_barcode::QRCodeManual(const char* input, std::int32_t inputLength, char* output,
                                            std::int32_t outputSize, char separator) {
    if (!input || inputLength < 0) return -1;
    return CopyWithModeLetters({input, static_cast<std::size_t>(inputLength)}, output, outputSize, separator);
}

std::int32_t prtfield_barcode::QRCodeManual(char* output, std::int32_t outputSize, char separator) const {
    return CopyWithModeLetters(data_, output, outputSize, separator);
}

}  // namespace vornask
