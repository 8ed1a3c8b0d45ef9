/*
 * Splits the message of a MaxiCode into its fields and writes them into a printer's pattern. The
 * constructor takes the header, postal code, country code and class of service off the front in
 * that order, and what remains is the secondary message. Format then replaces the percent codes in
 * the pattern, with the postal code shaped by the mode.
 */
#include "vornask/datafonts/format_maxicode.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "datafonts/carrier_message.h"

namespace vornask {
namespace {

constexpr int kYearLength = 2;
constexpr int kZipLength = 5;
constexpr int kExtensionLength = 4;
constexpr int kPostalCodeLength = kZipLength + kExtensionLength;
constexpr int kMode3PostalCodeLength = 6;
/// Of the country code and the class of service.
constexpr int kShortestCode = 3;
constexpr int kLongestCode = 4;

// The lower bound of 0 matters, because a negative count would turn into a huge string length.
OString ZerosUpTo(int length, const OString& text) { return std::string(std::max(length - text.GetLength(), 0), '0'); }

OString PadLeft(OString text, int length) {
    text.Insert(0, ZerosUpTo(length, text));
    return text;
}

/// Takes the next field and its separator off the message, and answers at most `longest` characters of it.
OString TakeField(OString& message, int longest) {
    // The last field may lack a separator, and then the whole message is taken. Characters beyond
    // the limit are dropped with the field: at a limit of 9, "12345678901" gives "123456789", and
    // "01" does not leak into the next field.
    const int separator = message.Find(char16_t{CarrierMessage::kGroupSeparator});
    const int length = separator < 0 ? message.GetLength() : separator;
    OString field = message.Left(std::min(length, longest));
    message.Delete(0, length + 1);
    return field;
}

}  // namespace

FormatMaxiCode::FormatMaxiCode(const OString& message, int mode) : mode_(mode) {
    // Only the first character decides whether there is a header. Without one, a header with the
    // year "00" is made up.
    const int headerLength = message[0] == u'[' ? static_cast<int>(CarrierMessage::kHeaderLength) : 0;
    header_ = message.Left(headerLength);
    if (header_.IsEmpty()) header_ = std::string(CarrierMessage::kHeaderBeforeYear) + "00";
    year_ = PadLeft(header_.Right(kYearLength), kYearLength);

    OString rest = message.Mid(headerLength);
    // Each call shortens the rest, so the calls must follow the order of the fields in the
    // message.
    postalCode_ = TakeField(rest, kPostalCodeLength);
    countryCode_ = PadLeft(TakeField(rest, kLongestCode), kShortestCode);
    classOfService_ = PadLeft(TakeField(rest, kLongestCode), kShortestCode);
    secondaryMessage_ = rest;
}

// A short code is filled on the left up to the five digits of the ZIP, then on the right: "1234"
// becomes "01234" and then "012340000".
OString FormatMaxiCode::GetPostalCode_Mode2() const {
    const OString code = PadLeft(postalCode_, kZipLength);
    return code + ZerosUpTo(kPostalCodeLength, code);
}

OString FormatMaxiCode::GetPostalCode_Mode2_Zip5() const { return GetPostalCode_Mode2().Left(kZipLength); }

OString FormatMaxiCode::GetPostalCode_Mode2_Plus4() const { return GetPostalCode_Mode2().Right(kExtensionLength); }

// A longer code keeps its first six characters, and a shorter one gets zeros in front: "AB12"
// becomes "00AB12".
OString FormatMaxiCode::GetPostalCode_Mode3() const {
    return PadLeft(postalCode_.Left(kMode3PostalCodeLength), kMode3PostalCodeLength);
}

OString FormatMaxiCode::Format(const OString& pattern) const {
    struct Code {
        std::u16string_view name;
        OString value;
    };
    const bool numeric = mode_ == CarrierMessage::kNumericPostalMode;
    std::vector<Code> codes = {{u"%h", header_},
                               {u"%cc", countryCode_},
                               {u"%cs", classOfService_},
                               {u"%sm", secondaryMessage_},
                               {u"%p", numeric ? GetPostalCode_Mode2() : GetPostalCode_Mode3()},
                               {u"%m", std::to_string(mode_)},
                               {u"%y", year_}};
    if (numeric) {
        // The first code that fits is taken, so "%z" comes after the two that begin with it.
        codes.push_back({u"%z5", GetPostalCode_Mode2_Zip5()});
        codes.push_back({u"%z4", GetPostalCode_Mode2_Plus4()});
        codes.push_back({u"%z", GetPostalCode_Mode2()});
    }

    OString result = pattern.Left(0);
    int copied = 0;
    // Only the pattern is searched, so a percent sign in an inserted value is not expanded. An
    // unknown code stays as text, since copied does not move past it: with the year 96, "A%yB%q"
    // becomes "A96B%q".
    for (int at = pattern.Find(u'%'); at >= 0; at = pattern.Find(u'%', at + 1)) {
        const auto rest = std::u16string_view(pattern.Wide()).substr(at);
        const auto code = std::ranges::find_if(codes, [=](const Code& each) { return rest.starts_with(each.name); });
        if (code == codes.end()) continue;
        result << pattern.Mid(copied, at - copied) << code->value;
        copied = at + static_cast<int>(code->name.size());
    }
    return result + pattern.Mid(copied);
}

}  // namespace vornask
