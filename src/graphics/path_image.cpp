/*
 * Holds an image whose rows lie either in a buffer of its own or in memory that belongs to the
 * caller. One pixel record covers both cases, and GetScanline turns a row number into an address
 * for either. CreateBitmap, SetBitmap and CopyBitmap replace that record as a whole. Pixel reads
 * and writes first check that the rows exist and are long enough, then a read looks its value up
 * in the palette or converts it by depth. Output writes the same rows as a BMP file.
 */
#include "vornask/graphics/path_image.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

#include "vornask/core/byte_view.h"
#include "vornask/core/pixels.h"

#include "graphics/bmp_header.h"

namespace vornask {
namespace {

constexpr int kMaxDepth = 32;

/// Whether such rows make an image of at most 2 GB, both as they lie and as they would in a BMP file.
bool IsPossible(OSize size, int depth, std::int64_t stride) {
    if (size.cx < 0 || size.cy < 0 || depth < 0 || depth > kMaxDepth) return false;
    // Dividing the limit by the height avoids a product that could overflow: with 1000 rows, a row
    // may take at most 2147483 bytes. A height of 0 counts as 1 so that nothing is divided by
    // zero.
    return std::max(std::abs(stride), AlignedRowSize(size.cx, depth)) <= INT32_MAX / std::max(size.cy, 1);
}

int DepthOfFormat(std::uint32_t format) {
    // A run-length format is given the depth of its uncompressed counterpart.
    if (format == BMF_4RLE) return BitsPerPixelOfFormat(BMF_4BPP);
    return BitsPerPixelOfFormat(format == BMF_8RLE ? BMF_8BPP : format);
}

}  // namespace

// A width or height of 0 yields a value with an empty buffer, not nullopt, so callers that need
// pixels test the buffer too. Running out of memory is reported as nullopt rather than thrown.
std::optional<Path_Image::Pixels> Path_Image::Pixels::Create(OSize size, int depth) {
    if (!IsPossible(size, depth, 0)) return std::nullopt;
    const std::int64_t stride = AlignedRowSize(size.cx, depth);
    try {
        return Pixels{.buffer = std::vector<unsigned char>(stride * size.cy),
                      .stride = static_cast<int>(stride),
                      .size = size,
                      .depth = depth};
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

bool Path_Image::CreateBitmap(int width, int height, int bitsPerPixel, int planes) {
    // The old image goes first, so after a failure this object is empty rather than unchanged.
    pixels_ = {};
    planes_ = 0;
    auto created = Pixels::Create({width, height}, bitsPerPixel);
    if (!created || created->buffer.empty()) return false;
    pixels_ = std::move(*created);
    planes_ = planes;
    return true;
}

void Path_Image::SetBitmap(const SURFOBJ* surface) {
    const SURFOBJ source = surface ? *surface : SURFOBJ{};
    const int depth = DepthOfFormat(source.iBitmapFormat);
    // A format without a known depth (0) keeps the depth of the pixels held so far, which is read
    // here before the call replaces them.
    SetBitmap(static_cast<unsigned char*>(source.pvScan0), source.sizlBitmap.cx, source.sizlBitmap.cy, source.lDelta,
              depth != 0 ? depth : pixels_.depth);
}

void Path_Image::SetBitmap(unsigned char* bits, int width, int height, int stride, int bitsPerPixel) {
    // Only the pointer is kept: the caller's memory must outlive its use here, and SetPixel writes
    // straight into it. Impossible sizes leave an empty image, and the destination then becomes
    // empty as well.
    pixels_ = {.outside = bits, .stride = stride, .size = {width, height}, .depth = bitsPerPixel};
    if (!IsPossible(pixels_.size, bitsPerPixel, stride)) pixels_ = {};
    planes_ = 1;
    style_.destination = {0, 0, GetWidth(), GetHeight()};
}

bool Path_Image::CopyBitmap(const SURFOBJ* surface) {
    SetBitmap(surface);
    // With a negative stride the first row has the highest address, so the block to copy starts at
    // the last row.
    const unsigned char* lowest = GetScanline(pixels_.stride < 0 ? GetHeight() - 1 : 0);
    // Having nothing to copy counts as success.
    if (!lowest) return true;
    try {
        pixels_.buffer.assign(lowest, lowest + std::ptrdiff_t{GetByteWidth()} * GetHeight());
    } catch (const std::bad_alloc&) {
        pixels_ = {};
        return false;
    }
    // Records where row 0 lies in the buffer. With 3 rows and a stride of -4, the last row is 8
    // bytes below the first, so topRow is 8 and row 2 is found at 8 - 8 = 0.
    pixels_.topRow = std::exchange(pixels_.outside, nullptr) - lowest;
    return true;
}

const unsigned char* Path_Image::GetScanline(int row) const {
    const unsigned char* bits = pixels_.buffer.empty() ? pixels_.outside : pixels_.buffer.data();
    if (!bits || row < 0 || row >= GetHeight()) return nullptr;
    return bits + pixels_.topRow + std::ptrdiff_t{row} * pixels_.stride;
}

unsigned char* Path_Image::GetScanline(int row) {
    // The cast to const picks the other overload; without it this method would call itself.
    return const_cast<unsigned char*>(std::as_const(*this).GetScanline(row));
}

void Path_Image::CopyScanline(int row, unsigned char* out, std::uint32_t mode) const {
    const unsigned char* source = GetScanline(row);
    if (!source || (mode != ScanlineMode::Reversed && mode != ScanlineMode::AsStored)) return;
    const int depth = GetBitsPerPixel();
    // Only 24-bit rows have red and blue exchanged, and then just the pixels are written, not the
    // padding behind them. Otherwise `out` must have room for GetByteWidth() bytes. An unknown
    // mode or a missing row leaves it untouched.
    if (mode == ScanlineMode::Reversed && depth == 24 && IsReadable()) {
        for (int x = 0; x < GetWidth(); ++x) WritePixel(out, x, depth, SwapRedAndBlue(ReadPixel(source, x, depth)));
    } else {
        std::copy_n(source, GetByteWidth(), out);
    }
}

/// Whether there are rows, of a known depth, that are long enough for the width.
bool Path_Image::IsReadable() const {
    return GetScanline(0) && IsPixelDepth(pixels_.depth) && GetByteWidth() >= PackedRowSize(GetWidth(), pixels_.depth);
}

bool Path_Image::HasPixel(int x, int y) const {
    return x >= 0 && x < GetWidth() && y >= 0 && y < GetHeight() && IsReadable();
}

std::uint32_t Path_Image::ColorOf(std::uint32_t pixel) const {
    return pixels_.depth <= kMaxIndexedDepth ? palette_.GetColor(pixel) : DirectColor(pixel, pixels_.depth);
}

std::uint32_t Path_Image::GetPixel(int x, int y) const {
    return HasPixel(x, y) ? ColorOf(ReadPixel(GetScanline(y), x, pixels_.depth)) : kColorBlack;
}

void Path_Image::SetPixel(int x, int y, std::uint32_t value) {
    const int depth = pixels_.depth;
    // The value is stored without a palette lookup, so at depth 8 it is an index and not a colour.
    // Other depths and positions outside the image are ignored.
    if (HasPixel(x, y) && (depth == 8 || depth == 24 || depth == 32)) WritePixel(GetScanline(y), x, depth, value);
}

std::uint32_t Path_Image::GetSize() const {
    return MakeBmpHeader(pixels_.size, planes_, pixels_.depth, GetPaletteLength()).FileSize;
}

bool Path_Image::Output(OBuffer<unsigned char>& buffer) const {
    const BmpHeader header = MakeBmpHeader(pixels_.size, planes_, pixels_.depth, GetPaletteLength());
    // The whole file size is reserved first, because everything below writes through a bare
    // pointer that `put` and the row loop advance.
    if (!buffer.SetSize(header.FileSize)) return false;
    unsigned char* out = buffer.GetData();
    const auto put = [&](const auto& value) { out = std::copy_n(BytesOf(value).data(), sizeof value, out); };

    put(header);
    for (int index = 0; index < GetPaletteLength(); ++index) put(palette_.GetColor(index));
    const std::int64_t lineSize = AlignedRowSize(GetWidth(), pixels_.depth);
    // A BMP file with a positive height stores its bottom row first.
    for (int row = GetHeight() - 1; row >= 0; --row) {
        const unsigned char* source = GetScanline(row);
        // Rows are cut or padded with zeros to the file's line size: of a 10-byte row in a 12-byte
        // line, 10 bytes are copied and 2 zeros follow. A missing row becomes all zeros.
        const std::int64_t copied = source ? std::min<std::int64_t>(GetByteWidth(), lineSize) : 0;
        out = std::fill_n(std::copy_n(source, copied, out), lineSize - copied, 0);
    }
    return true;
}

}  // namespace vornask
