#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "vornask/core/byte_view.h"

namespace vornask::fuzz {

/// Cuts a fuzzer's input into values. Once it is used up, they are the least that they can be.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : provider_(data, size) {}

    bool IsEmpty() { return provider_.remaining_bytes() == 0; }
    bool Flag() { return provider_.ConsumeBool(); }
    /// Both limits are included.
    int Between(int least, int most) { return provider_.ConsumeIntegralInRange(least, most); }
    template <class Integer>
    Integer Any() {
        return provider_.ConsumeIntegral<Integer>();
    }
    template <class Enum>
    Enum UpTo(Enum last) {
        return static_cast<Enum>(Between(0, static_cast<int>(last)));
    }
    template <class Choices>
    const auto& OneOf(const Choices& choices) {
        return choices[Between(0, static_cast<int>(std::size(choices)) - 1)];
    }
    /// A position or a length: mostly a small one, and else one at a limit, or any.
    std::int32_t Number() {
        constexpr std::int32_t kLimits[] = {INT32_MIN, INT32_MIN + 1, INT16_MIN, INT16_MAX, UINT16_MAX, INT32_MAX};
        const int kind = Between(0, 7);
        return kind < 5    ? Any<std::uint8_t>()
               : kind == 5 ? -Any<std::uint8_t>()
               : kind == 6 ? OneOf(kLimits)
                           : Any<int>();
    }

    /// Up to the next backslash that is not doubled.
    std::string Bytes() { return provider_.ConsumeRandomLengthString(); }
    /// A character for each of those bytes, except that `kWide` and the two bytes behind it make any one character.
    std::u16string Text() {
        constexpr char kWide = '\xFF';
        const std::string bytes = Bytes();
        std::u16string text;
        for (std::size_t at = 0; at < bytes.size(); at += bytes[at] == kWide ? 3 : 1) {
            text += bytes[at] == kWide ? ByteView(bytes).ReadOrZero<char16_t>(at + 1) : char16_t(bytes[at] & 0xFF);
        }
        return text;
    }
    template <class Record>
    Record Fill() {
        return ByteView(Bytes()).ReadOrZero<Record>();
    }

private:
    FuzzedDataProvider provider_;
};

/// One run of a fuzzer. Each program defines it.
void Run(Input& input);

/// A copy without spare room behind it, so that the sanitizer sees a read of even one element too many.
template <class Range>
auto Exact(const Range& range) {
    return std::vector(range.begin(), range.end());
}

/// Makes a broken promise a finding.
inline void Require(bool kept, const char* promise) {
    if (kept) return;
    std::fprintf(stderr, "Not so: %s\n", promise);
    std::abort();
}

}  // namespace vornask::fuzz
