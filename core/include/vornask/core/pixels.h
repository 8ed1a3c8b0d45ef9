#pragma once

// Rows of pixels as Windows packs them: the leftmost pixel of a byte in its highest bits, and the bytes of a deeper
// pixel lowest first.

#include <cstdint>

namespace vornask {

/// Pixels of up to this many bits are indexes into a palette.
inline constexpr int kMaxIndexedDepth = 8;

constexpr bool IsPixelDepth(int bitsPerPixel) {
    return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 16 || bitsPerPixel == 24 ||
           bitsPerPixel == 32;
}

/// The bytes that hold `width` pixels.
constexpr std::int64_t PackedRowSize(std::int64_t width, int bitsPerPixel) { return (width * bitsPerPixel + 7) / 8; }

/// The same, filled up to a multiple of four.
constexpr std::int64_t AlignedRowSize(std::int64_t width, int bitsPerPixel) {
    return (PackedRowSize(width, bitsPerPixel) + 3) / 4 * 4;
}

/// The pixel as it is stored. The depth is one that `IsPixelDepth` accepts.
inline std::uint32_t ReadPixel(const unsigned char* row, std::int64_t x, int bitsPerPixel) {
    const std::int64_t bit = x * bitsPerPixel;
    const unsigned char* at = row + bit / 8;
    if (bitsPerPixel < 8) return *at >> (8 - bitsPerPixel - bit % 8) & ((1U << bitsPerPixel) - 1);
    std::uint32_t value = 0;
    for (int byte = 0; byte < bitsPerPixel / 8; ++byte) value |= std::uint32_t{at[byte]} << 8 * byte;
    return value;
}

/// Stores as many of the low bits of `value` as a pixel has.
inline void WritePixel(unsigned char* row, std::int64_t x, int bitsPerPixel, std::uint32_t value) {
    const std::int64_t bit = x * bitsPerPixel;
    unsigned char* at = row + bit / 8;
    if (bitsPerPixel < 8) {
        const std::int64_t shift = 8 - bitsPerPixel - bit % 8;
        const std::uint32_t mask = ((1U << bitsPerPixel) - 1) << shift;
        *at = static_cast<unsigned char>((*at & ~mask) | (value << shift & mask));
    }
    for (int byte = 0; byte < bitsPerPixel / 8; ++byte) at[byte] = static_cast<unsigned char>(value >> 8 * byte);
}

/// A stored pixel of 16 bits (five for each channel) or more as 0x00RRGGBB. One of 32 bits keeps its fourth byte.
constexpr std::uint32_t DirectColor(std::uint32_t pixel, int bitsPerPixel) {
    return bitsPerPixel == 16 ? (pixel & 0x7C00) << 9 | (pixel & 0x3E0) << 6 | (pixel & 0x1F) << 3 : pixel;
}

constexpr std::uint32_t GrayColor(std::uint32_t level) { return level << 16 | level << 8 | level; }

}  // namespace vornask
