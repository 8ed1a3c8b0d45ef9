#pragma once

#include <cstdint>
#include <vector>

#include "vornask/core/export.h"
#include "vornask/core/geometry.h"
#include "vornask/platform/gdi_types.h"

namespace vornask {

/// Scales an image by taking, for each pixel of the result, the source pixel under its centre. No colours are mixed,
/// so black and white stay black and white.
class VORNASK_CORE_EXPORT ImageStretch {
public:
    ImageStretch() = default;
    ImageStretch(const ImageStretch&) = default;
    ImageStretch& operator=(const ImageStretch&) = default;
    virtual ~ImageStretch();

    /// Refers to the pixels and the palette, which must outlive their use. Rows follow `firstRow` at multiples of four
    /// bytes. The palette has a 0x00RRGGBB colour for each index in use; without one, indexes run from black to white.
    void SetSourceBitmap(const BITMAPINFOHEADER& header, const void* firstRow, const std::uint32_t* palette);

    /// One row, counted from the top, of the source scaled to `size`, as 0x00RRGGBB colours. Empty when there is no
    /// such row, or no source that can be read.
    std::vector<std::uint32_t> StretchRow(OSize size, std::int32_t row) const;

protected:
    /// Bytes from one row of the source to the one below it.
    void SetSourceStride(std::int64_t stride) { stride_ = stride; }

private:
    bool CanReadSource() const;
    std::uint32_t ColorOf(std::uint32_t pixel) const;

    OSize size_;
    int bitsPerPixel_ = 0;
    std::int64_t stride_ = 0;
    const unsigned char* firstRow_ = nullptr;
    const std::uint32_t* palette_ = nullptr;
};

}  // namespace vornask
