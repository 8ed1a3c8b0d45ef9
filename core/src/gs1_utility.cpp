#include "vornask/core/gs1_utility.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace vornask::GS1Utility {
namespace {

using Text = std::u16string_view;

constexpr Text kSeparators[] = {u"^1", u"\x1D"};

struct Range {
    int first;
    int last;

    constexpr bool Holds(int number) const { return number >= first && number <= last; }
};

constexpr Range kTwoDigitAIs[] = {{0, 3}, {10, 13}, {15, 17}, {20, 22}, {30, 30}, {37, 37}, {90, 99}};
constexpr Range kThreeDigitAIs[] = {{235, 235}, {240, 243}, {250, 251}, {253, 255},
                                    {400, 403}, {410, 417}, {420, 427}, {710, 717}};
constexpr Range kFourDigitAIs[] = {{310, 316}, {320, 337}, {340, 357}, {360, 369}, {390, 395}, {430, 433},
                                   {700, 704}, {723, 725}, {800, 804}, {811, 811}, {820, 820}};

/// The elements that need no separator after them, by their first two digits. The length includes the identifier.
struct PredefinedLength {
    Range prefixes;
    std::size_t length;
};
constexpr PredefinedLength kPredefinedLengths[] = {{{0, 0}, 20},  {{1, 3}, 16},   {{4, 4}, 18},  {{11, 19}, 8},
                                                   {{20, 20}, 4}, {{31, 36}, 10}, {{41, 41}, 16}};

bool InAny(std::span<const Range> ranges, int number) {
    return std::any_of(ranges.begin(), ranges.end(), [=](Range range) { return range.Holds(number); });
}

/// -1 unless the text begins with that many digits.
int LeadingNumber(Text text, std::size_t digits) {
    if (text.size() < digits) return -1;
    int number = 0;
    for (const char16_t character : text.substr(0, digits)) {
        if (!IsDigit(character)) return -1;
        number = number * 10 + (character - '0');
    }
    return number;
}

std::optional<std::size_t> IdentifierLength(Text element) {
    if (Is2DigitAI(LeadingNumber(element, 2))) return 2;
    if (Is3DigitAI(LeadingNumber(element, 3))) return 3;
    if (Is4DigitAI(LeadingNumber(element, 3)) && LeadingNumber(element, 4) >= 0) return 4;
    return std::nullopt;
}

Text AfterLastSeparator(Text text) {
    for (const Text separator : kSeparators) {
        if (const std::size_t at = text.rfind(separator); at != Text::npos) text.remove_prefix(at + separator.size());
    }
    return text;
}

/// The last element of a text without separators; empty when that one is cut short.
Text LastElement(Text text) {
    for (;;) {
        const int prefix = LeadingNumber(text, 2);
        const auto* predefined = std::find_if(std::begin(kPredefinedLengths), std::end(kPredefinedLengths),
                                              [=](const auto& entry) { return entry.prefixes.Holds(prefix); });
        if (predefined == std::end(kPredefinedLengths) || predefined->length == text.size()) return text;
        text.remove_prefix(std::min(predefined->length, text.size()));
    }
}

}  // namespace

bool Is2DigitAI(int identifier) { return InAny(kTwoDigitAIs, identifier); }

bool Is3DigitAI(int identifier) { return InAny(kThreeDigitAIs, identifier); }

bool Is4DigitAI(int firstThreeDigits) { return InAny(kFourDigitAIs, firstThreeDigits); }

int GetSerialFieldLength(const OString& data) {
    const Text element = LastElement(AfterLastSeparator(data.Wide()));
    const auto identifier = IdentifierLength(element);
    return identifier ? static_cast<int>(element.size() - *identifier) : 0;
}

}  // namespace vornask::GS1Utility
