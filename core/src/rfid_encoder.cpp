/*
 * Builds the hexadecimal content of an RFID tag from a layout of fields and the values for them,
 * both separated by semicolons. EncodeEPC() parses each field and hands it to one EpcWriter, which
 * takes the values in order and appends their bits. The writer carries state along: the header
 * selects the key length, the partition sets the width of the prefix, and both shape the
 * reference, so the fields must come in that order. A value that is missing, left over or does not
 * fit makes the whole result empty.
 */
#include "vornask/core/rfid_encoder.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vornask::RFIDEncoder {
namespace {

constexpr char kSeparator[] = ";";
constexpr int kWordBits = 16;
constexpr int kNumberBits = 64;
constexpr int kWidestField = 256;

/// The width of a company prefix of 12 digits, of 11, and so on. The index is the partition.
constexpr int kPrefixBits[] = {40, 37, 34, 30, 27, 24, 20};
constexpr int kLongestPrefix = 12;

/// How many characters the company prefix and the reference have together, by the EPC's header.
constexpr struct {
    std::uint8_t header;
    int length;
} kKeyLengths[] = {
    {0x30, 13}, {0x36, 13}, {0x40, 13}, {0x41, 13},  // SGTIN, ITIP
    {0x31, 17}, {0x2D, 17}, {0x2E, 17},              // SSCC, GSRN, GSRNP
    {0x32, 12}, {0x39, 12}, {0x33, 12}, {0x37, 12},  // SGLN, GRAI
    {0x2C, 12}, {0x3A, 12}, {0x3E, 12}, {0x3F, 12},  // GDTI, SGCN
    {0x34, 25}, {0x3C, 15},                          // GIAI-96, CPI-96
};
// The length for a header that the table does not list.
constexpr int kLongestKey = 30;

/// The one layout that ends in reserved bits without giving their value.
constexpr std::uint8_t kSSCC96Header = 0x31;

/// A way to store text. A character is the low bits of its ASCII code.
struct TextCoding {
    // `kZerosBehind` fills the rest of the field with zero bits, `kBlanksInFront` pushes the text
    // towards the field's end, and `kTerminator` closes the text with one zero character.
    enum Fill { kZerosBehind, kBlanksInFront, kTerminator };

    std::string_view name;
    int characterBits;
    std::string_view otherCharacters;  ///< Those beside the digits and the capitals.
    Fill fill;
};
constexpr TextCoding kSevenBitText = {"E(ASC7)", 7, "!\"%&'()*+,-./:<=>?_abcdefghijklmnopqrstuvwxyz",
                                      TextCoding::kZerosBehind};
constexpr TextCoding kTextCodings[] = {
    kSevenBitText,
    {"A", 8, " ", TextCoding::kBlanksInFront},
    {"E(CAGE6)", 6, " ", TextCoding::kBlanksInFront},
    {"E(UID64)", 6, " ", TextCoding::kBlanksInFront},
    {"E(VAR6)", 6, "#-/", TextCoding::kTerminator},
    {"E(P2VAR6)", 6, "#-/", TextCoding::kTerminator},
};

// The whole text must be digits: an empty one, a sign, a blank or a number beyond 64 bits gives
// nothing.
std::optional<std::uint64_t> ParseNumber(std::string_view digits, int base = 10) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

/// One field of a layout: "width", "width:role" or "width#coding".
struct Field {
    explicit Field(std::string_view text) {
        // "8:30" gives 8 bits and the role "30". In "38" there is no mark, so the whole text is
        // the width.
        const std::size_t mark = std::min(text.find_first_of(":#"), text.size());
        const std::uint64_t width = ParseNumber(text.substr(0, mark)).value_or(0);
        // Compared before the cast, so that a huge width cannot turn into a small one.
        bits = width <= kWidestField ? static_cast<int>(width) : 0;
        if (mark < text.size()) (text[mark] == ':' ? role : coding) = text.substr(mark + 1);
    }

    int bits = 0;  ///< 0 for a field that makes no sense.
    std::string_view role;
    std::string_view coding;
};

/// Writes the fields of a layout one by one. Each step answers false for a value that does not fit.
class EpcWriter {
public:
    explicit EpcWriter(const OString& data) { values_.Split(data, kSeparator); }

    bool Write(const Field& field) {
        if (field.bits == 0) return false;
        if (field.role == "P") return WritePartition(field.bits);
        // Asked before a value is taken, so that the reserved bits use none up.
        if (header_ == kSSCC96Header && referenceWritten_) return WriteNumber(0, field.bits);
        // P is no hexadecimal digit, so such a role cannot be mistaken for a fixed number.
        if (field.role.empty() || field.role.starts_with('P')) {
            return HasValue() && WriteValue(field, values_[next_++].Narrow());
        }
        const auto fixed = ParseNumber(field.role, 16);
        // Only the first field can be the header, which later selects the key length.
        if (bits_.empty()) header_ = fixed.value_or(0);
        return WriteNumber(fixed, field.bits);
    }

    bool HasValue() const { return next_ < values_.GetSize(); }

    std::string Hex() const {
        std::vector<bool> bits = bits_;
        // Zero bits fill the last 16-bit word: 198 bits become 208 and give 52 digits. The loop
        // below relies on a multiple of four.
        bits.resize((bits.size() + kWordBits - 1) / kWordBits * kWordBits);
        std::string hex;
        for (auto bit = bits.begin(); bit != bits.end(); bit += 4) {
            hex += kHexDigits[bit[0] * 8 + bit[1] * 4 + bit[2] * 2 + bit[3]];
        }
        return hex;
    }

private:
    bool WritePartition(int bits) {
        if (!HasValue()) return false;
        // The prefix is only looked at here; its own P1 field takes it.
        const int prefixLength = values_[next_].GetLength();
        // A prefix of 7 digits gives partition 5 and 24 bits, and under header 0x30 leaves 13 - 7
        // = 6 digits for the reference. Prefixes of 6 to 12 digits pass.
        const int partition = kLongestPrefix - prefixLength;
        if (partition < 0 || partition >= std::ssize(kPrefixBits)) return false;

        const auto* key = std::ranges::find_if(kKeyLengths, [&](const auto& each) { return each.header == header_; });
        // No length is below 12 and no prefix is longer than that, so this is never negative.
        referenceLength_ = (key != std::end(kKeyLengths) ? key->length : kLongestKey) - prefixLength;
        prefixBits_ = kPrefixBits[partition];
        return WriteNumber(partition, bits);
    }

    bool WriteValue(const Field& field, const std::string& value) {
        if (field.role == "P1") {
            referenceIsNext_ = true;
            // The partition decides the width, not the layout. Zero means that no partition field
            // came before.
            return prefixBits_ != 0 && WriteNumber(ParseNumber(value), prefixBits_);
        }
        if (std::exchange(referenceIsNext_, false)) return WriteReference(field, value);
        if (!field.role.empty()) return false;

        // The leading 1 keeps the zeros that such a serial number begins with.
        if (field.coding.starts_with("E(SN_"))
            return !value.empty() && WriteNumber(ParseNumber('1' + value), field.bits);
        // `next_` has already moved on, so HasValue() tells whether another value follows; only
        // then may a terminated text be empty.
        if (!field.coding.empty()) return WriteText(field.coding, value, field.bits, HasValue());
        if (field.bits > kNumberBits) return WriteText(kSevenBitText.name, value, field.bits, false);
        return WriteNumber(ParseNumber(value), field.bits);
    }

    /// The field after the company prefix has the bits and the characters that the prefix leaves.
    bool WriteReference(const Field& field, const std::string& value) {
        referenceWritten_ = true;
        // The layout gives prefix and reference one shared width: 44 bits less a 24-bit prefix
        // leave 20. With the VAR6 codings the width is the reference's own.
        const int bits = field.coding.ends_with("VAR6)") ? field.bits : field.bits - prefixBits_;
        if (!field.coding.empty()) {
            return std::ssize(value) <= referenceLength_ && WriteText(field.coding, value, bits, false);
        }
        // Leading zeros do not count towards the length, so "000123" has three digits here.
        const std::size_t digits = value.size() - std::min(value.find_first_not_of('0'), value.size());
        if (digits > static_cast<std::size_t>(referenceLength_)) return false;
        // Where the prefix uses up all the characters, the reference is empty and is written as 0.
        return WriteNumber(value.empty() && referenceLength_ == 0 ? 0 : ParseNumber(value), bits);
    }

    /// Only text with a terminator can be empty, and then only when `optional`.
    bool WriteText(std::string_view codingName, std::string text, int bits, bool optional) {
        const auto* coding = std::ranges::find(kTextCodings, codingName, &TextCoding::name);
        if (coding == std::end(kTextCodings)) return false;
        const bool terminated = coding->fill == TextCoding::kTerminator;
        const int room = (terminated ? bits - 1 : bits) / coding->characterBits;
        const auto isAllowed = [&](char character) {
            return IsDigit(character) || (character >= 'A' && character <= 'Z') ||
                   coding->otherCharacters.find(character) != std::string_view::npos;
        };
        if (text.empty() && !(terminated && optional)) return false;
        // `bits` is zero or negative here when the prefix is at least as wide as the field they
        // share.
        if (bits <= 0 || std::ssize(text) > room || !std::ranges::all_of(text, isAllowed)) return false;

        const std::size_t start = bits_.size();
        // "AB" in 48 bits of 8-bit text gets four blanks in front. Bits too few for another
        // character become zeros behind the text.
        if (coding->fill == TextCoding::kBlanksInFront) text.insert(0, room - text.size(), ' ');
        for (const char character : text) Append(character, coding->characterBits);
        // A terminated field ends with its text: "AB" takes 12 bits and 6 zero bits, however wide
        // the layout makes the field.
        bits_.resize(terminated ? bits_.size() + coding->characterBits : start + bits);
        return true;
    }

    bool WriteNumber(std::optional<std::uint64_t> number, int bits) {
        // A shift by 64 or more is undefined, and any 64-bit number fits such a field.
        if (!number || bits <= 0 || (bits < kNumberBits && *number >> bits != 0)) return false;
        Append(*number, bits);
        return true;
    }

    void Append(std::uint64_t value, int bits) {
        // The highest bit goes first. Places beyond the number's 64 bits are written as zeros.
        for (int bit = bits - 1; bit >= 0; --bit) bits_.push_back(bit < kNumberBits && (value >> bit & 1));
    }

    OStringArray values_;
    int next_ = 0;
    std::vector<bool> bits_;
    std::uint64_t header_ = 0;
    int prefixBits_ = 0;
    int referenceLength_ = 0;
    bool referenceIsNext_ = false;
    bool referenceWritten_ = false;
};

}  // namespace

OString DataToHex(std::int32_t inputEncoding, const OString& data) {
    const std::string& bytes = data.Narrow();
    std::string hex;
    if (inputEncoding == InputEncoding::Text) {
        for (const std::uint8_t byte : bytes) hex.append({kHexDigits[byte / 16], kHexDigits[byte % 16]});
    } else if (inputEncoding == InputEncoding::Hex && bytes.size() % 2 == 0 && std::ranges::all_of(bytes, IsHexDigit)) {
        for (const char digit : bytes) hex += ToUpperAscii(digit);
    }
    // Empty for hexadecimal input with an odd count of digits or with any other character.
    return hex;
}

OString EncodeEPC(const OString& layout, const OString& data, std::int32_t inputEncoding) {
    // Hexadecimal data without a separator is taken as finished tag content, and the layout is not
    // used.
    if (inputEncoding == InputEncoding::Hex && data.Find(kSeparator) < 0) return DataToHex(inputEncoding, data);

    OStringArray fields;
    fields.Split(layout, kSeparator);
    EpcWriter writer(data);
    for (const OString& field : fields) {
        if (!writer.Write(Field(field.Narrow()))) return {};
    }
    return writer.HasValue() ? OString() : writer.Hex();
}

}  // namespace vornask::RFIDEncoder
