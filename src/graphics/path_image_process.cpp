// Cropping, turning and greying an image.

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include "vornask/core/pixels.h"
#include "vornask/graphics/path_image.h"
#include "vornask/platform/system.h"

#include "graphics/bit_row.h"
#include "graphics/turns.h"

namespace vornask {
namespace {

constexpr int kLevels = 256;

/// What each level of a colour's three bytes adds to its grey.
class GrayScale {
public:
    // The shares are worked out once per level, so a pixel costs three lookups. MulDiv rounds to
    // nearest: level 255 gives 77, 150 and 28, which add up to 255 again, so white stays white.
    GrayScale() {
        for (int byte = 0; byte < kBytes; ++byte) {
            for (int level = 0; level < kLevels; ++level) shares_[byte][level] = MulDiv(level, kPercent[byte], 100);
        }
    }

    unsigned char LevelOf(std::uint32_t color) const {
        int gray = 0;
        for (int byte = 0; byte < kBytes; ++byte) gray += shares_[byte][color >> 8 * byte & UINT8_MAX];
        return static_cast<unsigned char>(std::min(gray, kLevels - 1));
    }

private:
    static constexpr int kBytes = 3;
    static constexpr int kPercent[kBytes] = {30, 59, 11};  ///< From the lowest byte up.

    int shares_[kBytes][kLevels] = {};
};

/// Where a pixel of an image of `size` comes to lie.
OPoint Turned(OPoint pixel, OSize size, int turns) {
    const OPoint opposite{size.cx - 1 - pixel.x, size.cy - 1 - pixel.y};
    switch (turns) {
        case Turn::Anticlockwise: return {pixel.y, opposite.x};
        case Turn::Half: return opposite;
        // In an image 3 wide and 2 high, pixel (0, 0) goes to (1, 0), the top right corner of a
        // result 2 wide and 3 high.
        case Turn::Clockwise: return {opposite.y, pixel.x};
        default: return pixel;
    }
}

}  // namespace

bool Path_Image::Crop(const ORect& rect, const Path_Image& source) {
    const int depth = source.GetBitsPerPixel();
    // The result is built aside and moved in at the end, so a failed allocation keeps the present
    // pixels, and `source` may be this very image.
    auto cropped = Pixels::Create({rect.Width(), rect.Height()}, depth);
    if (!cropped || cropped->buffer.empty()) return false;
    // The new rows start as 0, which is also what rows and pixels outside the source's read as.
    const std::int64_t firstBit = std::int64_t{rect.left} * depth;
    for (int row = 0; row < rect.Height(); ++row) {
        // The sum is taken in 64 bits, since the rectangle may lie far outside the source.
        const std::int64_t y = std::int64_t{rect.top} + row;
        if (y < 0 || y >= source.GetHeight()) continue;
        if (const unsigned char* line = source.GetScanline(static_cast<int>(y))) {
            // The shift is in bits, so crops of 1-bit and 4-bit images can start inside a byte. A
            // left edge of -2 at depth 8 gives -16, which leaves two pixels of 0 at the start of
            // the row.
            CopyShifted(line, source.GetByteWidth(), firstBit, cropped->Row(row), PackedRowSize(rect.Width(), depth));
        }
    }

    try {
        // Copying the palette can run out of memory, so it happens before the pixels are replaced.
        palette_ = source.palette_;
    } catch (const std::bad_alloc&) {
        return false;
    }
    planes_ = source.planes_;
    style_ = source.style_;
    processed_ = source.processed_;
    pixels_ = std::move(*cropped);
    return true;
}

Path_Image Path_Image::ConvertToGrayScale() const {
    Path_Image gray;
    if (!gray.CreateBitmap(GetWidth(), GetHeight(), 8, 1)) return {};
    gray.SetDestRect(GetDestRect());
    gray.SetOrientation(GetOrientation());

    std::array<std::uint32_t, kLevels> colors{};
    // Entry n is the grey of level n, so the loop below can store a level directly as the pixel.
    for (int level = 0; level < kLevels; ++level) colors[level] = GrayColor(level);
    try {
        gray.SetPalette(colors.data(), kLevels, Palette::kRGB);
    } catch (const std::bad_alloc&) {
        return {};
    }

    // Without readable rows the result keeps its size, with every pixel at level 0.
    if (!IsReadable()) return gray;
    const GrayScale scale;
    for (int y = 0; y < GetHeight(); ++y) {
        const unsigned char* source = GetScanline(y);
        unsigned char* target = gray.GetScanline(y);
        for (int x = 0; x < GetWidth(); ++x) target[x] = scale.LevelOf(ColorOf(ReadPixel(source, x, pixels_.depth)));
    }
    return gray;
}

bool Path_Image::Transform(CoordinateSystem coordinateSystem, int /*rotationFlags*/, const OPoint& /*offset*/) {
    // The turn is applied once: after a success, later calls return true and ignore their
    // coordinate system. A failure leaves the flag clear, so the call can be repeated.
    if (!processed_) processed_ = Process(AddTurns(GetOrientation(), TurnsFor(coordinateSystem)));
    return processed_;
}

bool Path_Image::Process(int turns) {
    const OSize size = pixels_.size;
    const int depth = pixels_.depth;
    auto turned = Pixels::Create(IsSideways(turns) ? OSize{size.cy, size.cx} : size, depth);
    if (!turned) return false;

    // Unreadable rows still give an image of the turned size, filled with 0.
    const int rows = IsReadable() ? size.cy : 0;
    for (int y = 0; y < rows; ++y) {
        const unsigned char* source = GetScanline(y);
        for (int x = 0; x < size.cx; ++x) {
            const OPoint to = Turned({x, y}, size, turns);
            WritePixel(turned->Row(to.y), to.x, depth, ReadPixel(source, x, depth));
        }
    }
    // The source rows are read until the last pixel, so they can be replaced only here. From now
    // on the image has its own buffer, and memory lent by a caller is no longer used.
    pixels_ = std::move(*turned);
    return true;
}

}  // namespace vornask
