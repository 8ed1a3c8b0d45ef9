#include "vornask/core/check_digits.h"

#include "vornask/core/string.h"

namespace vornask {
namespace {

/// The digit that brings the sum to a multiple of 10, when every other digit from the last is weighed.
char Mod10(std::string_view digits, int (*weigh)(int digit)) {
    int sum = 0;
    bool weighed = digits.size() % 2 == 1;
    for (const char character : digits) {
        const int digit = IsDigit(character) ? character - '0' : 0;
        sum = (sum + (weighed ? weigh(digit) : digit)) % 10;
        weighed = !weighed;
    }
    return static_cast<char>('0' + (10 - sum) % 10);
}

}  // namespace

char CheckDigit_MOD43(std::string_view data) {
    constexpr std::string_view kByValue = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    std::size_t sum = 0;
    for (const char character : data) {
        if (const std::size_t value = kByValue.find(character); value != std::string_view::npos) sum += value;
    }
    return kByValue[sum % kByValue.size()];
}

char CheckDigit_UCC_MOD10(std::string_view digits) {
    return Mod10(digits, [](int digit) { return 3 * digit; });
}

char CheckDigit_MSI_MOD10(std::string_view digits) {
    return Mod10(digits, [](int digit) { return 2 * digit / 10 + 2 * digit % 10; });
}

std::string UPCE_Expand(std::string_view digits) {
    // By the last digit, which says where the zeros were left out. A letter is a place in the UPC-E.
    constexpr std::string_view kPatterns[] = {"abcg0000def", "abcg0000def", "abcg0000def",
                                              "abcd00000ef", "abcde00000f", "abcdef0000g"};
    if (digits.size() != 7) return {};
    std::string expanded(kPatterns[std::clamp(digits.back() - '0', 0, 5)]);
    for (char& place : expanded) {
        if (place != '0') place = digits[place - 'a'];
    }
    return expanded;
}

}  // namespace vornask
