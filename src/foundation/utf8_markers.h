#pragma once

// Text in UTF-8 holds the marker bytes inside its characters too: the last byte of "ö" (C3 B6) is the pilcrow's byte.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vornask/core/string.h"

namespace vornask {

/// The first of the pilcrow's two bytes in UTF-8.
inline constexpr char kUtf8PilcrowLead = '\xC2';

/// Whether the byte at `at` of text in `codePage` belongs to a character other than the pilcrow, and so is no marker,
/// whatever its value. Only in UTF-8 does that happen.
inline bool IsInsideCharacter(std::string_view text, std::size_t at, std::uint32_t codePage) {
    constexpr std::size_t kMostContinuationBytes = 3;
    if (codePage != kUtf8CodePage) return false;
    const auto leadingOnes = [&](std::size_t index) {
        return static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(text[index])));
    };
    std::size_t lead = at;
    while (lead > 0 && at - lead < kMostContinuationBytes && leadingOnes(lead) == 1) --lead;
    return lead < at && text[lead] != kUtf8PilcrowLead && leadingOnes(lead) > at - lead;
}

}  // namespace vornask
