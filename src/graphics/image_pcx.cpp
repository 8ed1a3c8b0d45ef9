#include "vornask/graphics/image_pcx.h"

#include <algorithm>
#include <bit>
#include <new>

#include "vornask/core/byte_view.h"
#include "vornask/core/crc32.h"
#include "vornask/core/file.h"

#include "graphics/bit_row.h"

namespace vornask {
namespace {

constexpr unsigned char kRunMark = 0xC0;
constexpr int kLongestRun = 63;
constexpr unsigned char kWhite = 0xFF;

constexpr int kMaxBytesPerLine = 0x1FFE;
constexpr int kMaxWidth = kMaxBytesPerLine * 8;
constexpr int kMaxHeight = UINT16_MAX + 1;

/// Where the bytes that equal the one at `start` end.
int EndOfRun(const unsigned char* row, int start, int size) {
    const Word repeated = InEveryByte(row[start]);
    int end = start + 1;
    for (; end + kWordSize <= size; end += kWordSize) {
        const Word difference = LoadWord(row + end) ^ repeated;
        if (difference != 0) return end + std::countl_zero(difference) / 8;
    }
    while (end < size && row[end] == row[start]) ++end;
    return end;
}

/// How many bytes from `start` on each differ from the one after them, up to a word's worth: each is a run of its own.
/// 0 where too few bytes follow to tell.
int SinglesFrom(const unsigned char* row, int start, int size) {
    if (start + kWordSize >= size) return 0;
    const Word difference = LoadWord(row + start) ^ LoadWord(row + start + 1);
    constexpr Word kLow7 = InEveryByte(0x7F);
    const Word equal = ~(((difference & kLow7) + kLow7) | difference | kLow7);
    return std::countl_zero(equal) / 8;
}

/// How many of the leftmost `count` bytes of a word of a processed row need a run mark although they stand alone: those
/// whose two highest bits are clear, which become 0xC0 or more when inverted.
int MarkedAlone(Word word, int count) {
    return std::popcount(~word & ~(word << 1) & InEveryByte(0x80) & LeftBits(std::int64_t{count} * 8));
}

}  // namespace

void ImagePCX::SetDimensions(int width, int height) {
    const auto pixels = static_cast<std::uint16_t>(width);
    header_.Xmax = static_cast<std::uint16_t>(pixels - 1);
    header_.Ymax = static_cast<std::uint16_t>(static_cast<std::uint16_t>(height) - 1);
    header_.BytesPerLine = (pixels + 15) / 8 & kMaxBytesPerLine;
    rowCount_ = height;
    rowByteWidth_ = (pixels + 7) / 8;
}

void ImagePCX::ForceEvenWidth() { header_.Xmax = static_cast<std::uint16_t>(header_.BytesPerLine * 8 - 1); }

void ImagePCX::SetDepth(int depth) { header_.Planes = header_.BitsPerPixel = static_cast<std::uint8_t>(depth); }

void ImagePCX::SizeFor(const SBITMAP& bitmap) {
    SetDepth(1);
    SetDimensions(bitmap.GetProcessedWidth(), bitmap.GetProcessedHeight());
    // A bitmap that was moved to a byte boundary can be wider than its rows.
    rowByteWidth_ = std::min(rowByteWidth_, bitmap.GetProcessedByteWidth());
}

std::uint16_t ImagePCX::encput(unsigned char value, unsigned char count, unsigned char* out) {
    // Text makes this choice unpredictable, so there is no branch on it: a bare value overwrites the count.
    const int counted = int{count != 1} | int{value >= kRunMark};
    if (!out) return static_cast<std::uint16_t>(1 + counted);
    out[0] = kRunMark | count;
    out[counted] = value;
    return 0;
}

std::uint16_t ImagePCX::encLine(const unsigned char* row, unsigned char* out) const {
    int size = 0;
    const auto put = [&](unsigned char value, int count) {
        for (; count > 0; count -= kLongestRun) {
            const auto run = static_cast<unsigned char>(std::min(count, kLongestRun));
            // Writing answers 0, so where the next run goes is always counted.
            if (out) encput(value, run, out + size);
            size += encput(value, run);
        }
    };

    const int lineSize = header_.BytesPerLine;
    const int rowSize = std::min(rowByteWidth_, lineSize);
    int done = 0;
    while (done < rowSize) {
        // Ink of text rarely fills a byte, so most runs are a single byte, and are found a word at a time.
        const int singles = SinglesFrom(row, done, rowSize);
        if (singles != 0) {
            if (out) {
                for (int single = done; single < done + singles; ++single) {
                    put(static_cast<unsigned char>(~row[single]), 1);
                }
            } else {
                size += singles + MarkedAlone(LoadWord(row + done), singles);
            }
            done += singles;
            continue;
        }
        const auto value = static_cast<unsigned char>(~row[done]);
        const int end = EndOfRun(row, done, rowSize);
        // White at the end of the row makes one run with the white that fills the line.
        if (end == rowSize && value == kWhite) break;
        put(value, end - done);
        done = end;
    }
    put(kWhite, lineSize - done);
    return out ? 0 : static_cast<std::uint16_t>(size);
}

bool ImagePCX::Convert(SBITMAP& bitmap) {
    if (!bitmap.Process() || bitmap.GetProcessedWidth() > kMaxWidth || bitmap.GetProcessedHeight() > kMaxHeight) {
        return false;
    }
    ImagePCX converted;
    converted.trims_ = bitmap.GetProcessedTrims();
    converted.SizeFor(bitmap);
    try {
        converted.EncodeRows(bitmap);
    } catch (const std::bad_alloc&) {
        return false;
    }
    *this = std::move(converted);
    return true;
}

void ImagePCX::EncodeRows(const SBITMAP& bitmap) {
    std::size_t size = 0;
    const unsigned char* above = nullptr;
    rowEnds_.reserve(bitmap.GetProcessedHeight());
    for (std::int32_t y = 0; y < bitmap.GetProcessedHeight(); ++y) {
        const unsigned char* row = bitmap.ProcessedScanline(y, 0);
        const std::size_t start = encoded_.size();
        if (above && std::equal(row, row + rowByteWidth_, above)) {
            // A row that repeats the one above repeats its bytes.
            encoded_.resize(start + size);
            std::copy_n(encoded_.data() + start - size, size, encoded_.data() + start);
        } else {
            size = encLine(row);
            encoded_.resize(start + size);
            encLine(row, encoded_.data() + start);
        }
        rowEnds_.push_back(static_cast<std::uint32_t>(encoded_.size()));
        above = row;
    }
}

std::int32_t ImagePCX::CalculateTotalEncodedSize(const SBITMAP& bitmap) {
    SizeFor(bitmap);
    std::int64_t size = sizeof(PcxHeader);
    for (std::int32_t y = 0; y < bitmap.GetProcessedHeight(); ++y) size += encLine(bitmap.ProcessedScanline(y, 0));
    return MathUtility::Saturate(size);
}

ImagePCX::Segment ImagePCX::GetSegment(std::uint16_t first, std::uint16_t last) const {
    Segment segment{header_};
    const int lastRow = std::min<int>(last, StoredRows() - 1);
    if (first > lastRow) return segment;
    const std::uint32_t start = first == 0 ? 0 : rowEnds_[first - 1];
    segment.header.Ymax = static_cast<std::uint16_t>(lastRow - first);
    segment.rows = {reinterpret_cast<const char*>(encoded_.data()) + start, rowEnds_[lastRow] - start};
    return segment;
}

std::int32_t ImagePCX::GetSegmentSize(std::uint16_t first, std::uint16_t last) const {
    return static_cast<std::int32_t>(sizeof(PcxHeader) + GetSegment(first, last).rows.size());
}

std::uint32_t ImagePCX::GetChecksum() const {
    const std::int32_t rows = std::clamp(rowCount_, 0, StoredRows());
    CRC32_Calculator checksum;
    checksum.CRC32(encoded_.data(), rows == 0 ? 0 : rowEnds_[rows - 1]);
    return checksum.GetValue();
}

void ImagePCX::output_segment(prtstream& stream, std::uint16_t first, std::uint16_t last) const {
    const Segment segment = GetSegment(first, last);
    if (!segment.rows.empty()) stream << BytesOf(segment.header) << segment.rows;
}

bool ImagePCX::WriteToFile(const OString& path) const {
    const Segment whole = GetSegment(0, UINT16_MAX);
    if (whole.rows.empty()) return false;
    OFile file(path, OFile::kCreateAndWrite);
    file.Write(BytesOf(whole.header));
    file.Write(whole.rows);
    return file.Close();
}

}  // namespace vornask
