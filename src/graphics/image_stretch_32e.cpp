/*
 * Describes a surface to the base class as a bitmap header with the surface's size and depth, then
 * sets the surface's own row stride; a null surface counts as an all-zero one.
 */
#include "vornask/graphics/image_stretch_32e.h"

namespace vornask {

void ImageStretch_32E::SetSourceBitmap(const SURFOBJ* surface, const std::uint32_t* palette) {
    const SURFOBJ source = surface ? *surface : SURFOBJ{};
    const BITMAPINFOHEADER header{.biWidth = source.sizlBitmap.cx,
                                  .biHeight = source.sizlBitmap.cy,
                                  .biBitCount = static_cast<std::uint16_t>(BitsPerPixelOfFormat(source.iBitmapFormat))};
    ImageStretch::SetSourceBitmap(header, source.pvScan0, palette);
    SetSourceStride(source.lDelta);
}

}  // namespace vornask
