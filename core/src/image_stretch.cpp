#include "vornask/core/image_stretch.h"

#include <cstdlib>

#include "vornask/core/palette.h"
#include "vornask/core/pixels.h"

namespace vornask {
namespace {

/// Which of `sourceCount` pixels lies under the centre of pixel `index` of `count`.
std::int64_t UnderCentre(std::int64_t index, std::int64_t count, std::int64_t sourceCount) {
    return (2 * index + 1) * sourceCount / (2 * count);
}

}  // namespace

ImageStretch::~ImageStretch() = default;

void ImageStretch::SetSourceBitmap(const BITMAPINFOHEADER& header, const void* firstRow, const std::uint32_t* palette) {
    size_ = {header.biWidth, header.biHeight};
    bitsPerPixel_ = header.biBitCount;
    stride_ = AlignedRowSize(size_.cx, bitsPerPixel_);
    firstRow_ = static_cast<const unsigned char*>(firstRow);
    palette_ = palette;
}

std::vector<std::uint32_t> ImageStretch::StretchRow(OSize size, std::int32_t row) const {
    if (!CanReadSource() || size.cx <= 0 || row < 0 || row >= size.cy) return {};
    const unsigned char* source = firstRow_ + UnderCentre(row, size.cy, size_.cy) * stride_;
    std::vector<std::uint32_t> colors(size.cx);
    for (std::int32_t x = 0; x < size.cx; ++x) {
        colors[x] = ColorOf(ReadPixel(source, UnderCentre(x, size.cx, size_.cx), bitsPerPixel_));
    }
    return colors;
}

bool ImageStretch::CanReadSource() const {
    return firstRow_ && size_.cx > 0 && size_.cy > 0 && IsPixelDepth(bitsPerPixel_) &&
           std::abs(stride_) >= PackedRowSize(size_.cx, bitsPerPixel_);
}

std::uint32_t ImageStretch::ColorOf(std::uint32_t pixel) const {
    if (bitsPerPixel_ > kMaxIndexedDepth) return DirectColor(pixel, bitsPerPixel_) & kColorWhite;
    return palette_ ? palette_[pixel] : GrayColor(pixel * UINT8_MAX / ((1U << bitsPerPixel_) - 1));
}

}  // namespace vornask
