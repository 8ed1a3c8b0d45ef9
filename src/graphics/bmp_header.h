#pragma once

#include <cstddef>
#include <cstdint>

#include "vornask/core/geometry.h"
#include "vornask/core/pixels.h"
#include "vornask/platform/gdi_types.h"

namespace vornask {

/// How a BMP file starts. The palette follows, then the rows from the bottom up, each filled to four bytes.
#pragma pack(push, 2)
struct BmpHeader {
    char Type[2] = {'B', 'M'};
    std::uint32_t FileSize;
    std::uint32_t Reserved = 0;
    std::uint32_t PixelOffset;
    BITMAPINFOHEADER Info;
};
#pragma pack(pop)
static_assert(sizeof(BmpHeader) == 54 && offsetof(BmpHeader, PixelOffset) == 10);

inline BmpHeader MakeBmpHeader(OSize size, int planes, int bitsPerPixel, int colors) {
    constexpr std::int32_t kPixelsPerMetre = 1000;
    const std::size_t pixelOffset = sizeof(BmpHeader) + colors * sizeof(std::uint32_t);
    return {.FileSize = static_cast<std::uint32_t>(pixelOffset + AlignedRowSize(size.cx, bitsPerPixel) * size.cy),
            .PixelOffset = static_cast<std::uint32_t>(pixelOffset),
            .Info = {.biSize = sizeof(BITMAPINFOHEADER),
                     .biWidth = size.cx,
                     .biHeight = size.cy,
                     .biPlanes = static_cast<std::uint16_t>(planes),
                     .biBitCount = static_cast<std::uint16_t>(bitsPerPixel),
                     .biXPelsPerMeter = kPixelsPerMetre,
                     .biYPelsPerMeter = kPixelsPerMetre}};
}

}  // namespace vornask
