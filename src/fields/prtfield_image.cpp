/*
 * Stores an image as rows of bytes, one plane after another in a single buffer. Allocate must
 * succeed before GetRow returns an address, and it discards whatever was stored before.
 */
#include "vornask/fields/prtfield_image.h"

#include <utility>

#include "vornask/core/crc32.h"

namespace vornask {

bool prtfield_image::Allocate(std::int32_t width, std::int32_t rows, std::int32_t planes) {
    // Freed before the checks, so a refused size leaves an empty image and not the old one.
    Free();
    if (width < 0 || rows < 0 || planes < 0) return false;
    const std::int64_t allRows = std::int64_t{rows} * planes;
    // The row count is limited first, which keeps the product with the byte width within 64 bits.
    if (allRows > INT32_MAX || allRows * ByteWidthOf(width) > INT32_MAX) return false;

    // Even a row of no bytes has an address.
    bits_.resize(allRows * ByteWidthOf(width) + 1);
    width_ = width;
    rows_ = rows;
    planes_ = planes;
    return true;
}

void prtfield_image::Free() {
    bits_ = std::vector<unsigned char>();
    width_ = rows_ = planes_ = 0;
}

const unsigned char* prtfield_image::GetRow(std::int32_t row, std::int32_t plane) const {
    if (row < 0 || row >= rows_ || plane < 0 || plane >= planes_) return nullptr;
    // In an image of 10 rows of 4 bytes, row 2 of plane 1 begins at (10 + 2) * 4 = 48.
    return bits_.data() + (std::int64_t{plane} * rows_ + row) * GetByteWidth();
}

unsigned char* prtfield_image::GetRow(std::int32_t row, std::int32_t plane) {
    return const_cast<unsigned char*>(std::as_const(*this).GetRow(row, plane));
}

std::uint32_t prtfield_image::GetChecksum() const { return CRC32(bits_.data(), RowBytes()); }

void prtfield_image::SetBounds(const ORect& bounds) {
    bounds_ = MapBounds(bounds);
    ValidateBounds(bounds_);
}

}  // namespace vornask
