#pragma once

// Text in UTF-8 holds the marker bytes inside its characters too: the last byte of "ö" (C3 B6) is the pilcrow's byte.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vornask/core/string.h"
#include "vornask/platform/code_pages.h"

namespace vornask {

/// The first of the pilcrow's two bytes in UTF-8.
inline constexpr char kUtf8PilcrowLead = '\xC2';

/// Whether text in `codePage` is UTF-8, under the printers' number for it or under Windows' own.
inline bool IsUtf8(std::uint32_t codePage) { return codePage == kUtf8CodePage || codePage == CP_UTF8; }

/// Whether the byte at `at` of text in `codePage` belongs to a character other than the pilcrow, and so is no marker,
/// whatever its value. Only in UTF-8 does that happen.
inline bool IsInsideCharacter(std::string_view text, std::size_t at, std::uint32_t codePage) {
    constexpr std::size_t kMostContinuationBytes = 3;
    if (!IsUtf8(codePage)) return false;
    const auto leadingOnes = [&](std::size_t index) {
        return static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(text[index])));
    };
    std::size_t lead = at;
    while (lead > 0 && at - lead < kMostContinuationBytes && leadingOnes(lead) == 1) --lead;
    return lead < at && text[lead] != kUtf8PilcrowLead && leadingOnes(lead) > at - lead;
}

}  // namespace vornask
