#include "vornask/graphics/scanlines.h"

#include <array>

#include "vornask/core/pixels.h"
#include "vornask/graphics/sbitmap.h"

#include "graphics/bit_row.h"

namespace vornask {
namespace {

constexpr Word Inversion(bool keep) { return keep ? 0 : kAllSet; }

template <class WordAt>
void WriteScanline(unsigned char* dst, std::int32_t count, bool keep, WordAt wordAt) {
    const Word inversion = Inversion(keep);
    WriteBits(dst, count, kAllSet ^ inversion, [=](std::int64_t done) { return wordAt(done) ^ inversion; });
}

/// A stretch of a row in the order of memory. Compilers keep one in a vector register.
using Chunk = std::array<Word, 2>;
constexpr int kChunkBits = 8 * sizeof(Chunk);

/// The chunk that starts `shift` bits into `bytes`. Each byte is made of two neighbours, whatever word they are in.
inline Chunk LoadChunk(const unsigned char* bytes, Word shift, Word inversion) {
    const Word fromNext = InEveryByte(static_cast<unsigned char>((1 << shift) - 1));
    Chunk own;
    Chunk next;
    std::memcpy(&own, bytes, sizeof own);
    std::memcpy(&next, bytes + 1, sizeof next);
    // Unrolled, the loop would no longer be vectorised.
#pragma GCC unroll 1
    for (std::size_t i = 0; i < own.size(); ++i) {
        own[i] = ((own[i] << shift & ~fromNext) | (next[i] >> (8 - shift) & fromNext)) ^ inversion;
    }
    return own;
}

/// How many of `count` pixels make whole chunks, when the row has `available` to read.
std::int32_t WholeChunks(std::int32_t count, std::int64_t available) {
    return static_cast<std::int32_t>(std::max<std::int64_t>(std::min<std::int64_t>(count, available), 0)) / kChunkBits *
           kChunkBits;
}

/// 64 pixels of a column, from `row` on in steps of `step`.
Word ColumnWord(const SBITMAP& bitmap, std::int32_t column, std::int32_t plane, std::int64_t row, int step) {
    if (column < 0 || column >= bitmap.GetWidth()) return kAllSet;
    Word word = 0;
    for (int bit = 0; bit < kWordBits; ++bit, row += step) {
        const unsigned char* pixels = bitmap.Scanline(MathUtility::Saturate(row), plane);
        word = word << 1 | (pixels ? ReadPixel(pixels, column, 1) : 1);
    }
    return word;
}

}  // namespace

void CreateScanline_Left(const unsigned char* src, unsigned char* dst, std::int32_t offset, std::int32_t count,
                         std::int32_t width, bool keep) {
    const BitRow row{src, PackedRowSize(width, 1) * 8, kAllSet};
    const std::int32_t bulk = offset < 0 ? 0 : WholeChunks(count, row.width - offset - 1);
    for (std::int32_t byte = 0; byte < bulk / 8; byte += sizeof(Chunk)) {
        const Chunk chunk = LoadChunk(src + offset / 8 + byte, offset % 8, Inversion(keep));
        std::memcpy(dst + byte, &chunk, sizeof chunk);
    }
    WriteScanline(dst + bulk / 8, count - bulk, keep, [&](std::int64_t done) { return row.At(done + offset + bulk); });
}

void CreateScanline_Right(const unsigned char* src, unsigned char* dst, std::int32_t offset, std::int32_t count,
                          std::int32_t width, bool keep) {
    const BitRow row{src, width, kAllSet};
    const std::int64_t end = std::int64_t{width} - offset;
    const std::int32_t bulk = offset < 0 ? 0 : WholeChunks(count, end - 1);
    for (std::int32_t byte = 0; byte < bulk / 8; byte += sizeof(Chunk)) {
        // A shift of 1 to 8 from one bit earlier reads nothing beyond the last pixel.
        Chunk chunk =
            LoadChunk(src + (end - 1) / 8 - byte - sizeof(Chunk), static_cast<int>((end - 1) % 8) + 1, Inversion(keep));
        for (Word& word : chunk) word = ReverseBitsOfEachByte(word);
        for (std::size_t i = 0; i < chunk.size(); ++i)
            StoreWord(dst + byte + (chunk.size() - 1 - i) * sizeof(Word), chunk[i]);
    }
    WriteScanline(dst + bulk / 8, count - bulk, keep,
                  [&](std::int64_t done) { return ReverseBits(row.At(end - bulk - done - kWordBits)); });
}

void CreateScanline_Top(const SBITMAP& bitmap, unsigned char* dst, std::int32_t column, std::int32_t start,
                        std::int32_t count, std::int32_t plane, bool keep) {
    WriteScanline(dst, count, keep,
                  [&](std::int64_t done) { return ColumnWord(bitmap, column, plane, start + done, 1); });
}

void CreateScanline_Bottom(const SBITMAP& bitmap, unsigned char* dst, std::int32_t column, std::int32_t start,
                           std::int32_t count, std::int32_t plane, bool keep) {
    const std::int64_t first = std::int64_t{bitmap.GetHeight()} - 1 - start;
    WriteScanline(dst, count, keep,
                  [&](std::int64_t done) { return ColumnWord(bitmap, column, plane, first - done, -1); });
}

}  // namespace vornask
