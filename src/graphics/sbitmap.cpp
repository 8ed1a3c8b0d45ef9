/*
 * Keeps a bitmap of one bit per pixel and plane in two optional sets of rows, the original and a
 * processed copy. SetDimensions drops both and starts a new original that is all paper. Row access
 * yields null when the set, row or plane does not exist, and callers rely on that as their test.
 * Assignment copies the other bitmap and then takes over the copy's rows. WriteToFile saves one
 * plane of the original as a BMP.
 */
#include "vornask/graphics/sbitmap.h"

#include <string>
#include <utility>

#include "vornask/core/byte_view.h"
#include "vornask/core/file.h"
#include "vornask/core/palette.h"

#include "graphics/bmp_header.h"

namespace vornask {
namespace {

// In the original a set bit is paper and a clear bit is ink.
constexpr unsigned char kPaper = 0xFF;

template <class Planes>
auto* RowOrNull(Planes& planes, std::int32_t row, std::int32_t plane) {
    return planes && planes->HasRow(row, plane) ? planes->Row(row, plane) : nullptr;
}

}  // namespace

SBITMAP& SBITMAP::operator=(const SBITMAP& other) {
    if (this == &other) return *this;
    // The old rows are released before the copy is made, which is why self-assignment must be
    // ruled out first.
    DeleteOriginalData();
    DeleteProcessedData();
    SBITMAP copy(other);
    StealData(copy);
    // StealData does not carry this flag over, so it is set separately.
    mirror_ = other.mirror_;
    return *this;
}

// The caller owns the returned bitmap and must delete it.
SBITMAP* SBITMAP::CreateBitmapCopyFrom(const SBITMAP& other) { return new SBITMAP(other); }

void SBITMAP::StealData(SBITMAP& other) {
    if (this == &other) return;
    width_ = other.width_;
    height_ = other.height_;
    planes_ = other.planes_;
    // A moved-from optional would still hold a value; the exchange leaves the other bitmap truly
    // without rows.
    original_ = std::exchange(other.original_, std::nullopt);
    orientation_ = other.orientation_;
    trims_ = other.trims_;
    processedTrims_ = other.processedTrims_;
    processedWidth_ = other.processedWidth_;
    processed_ = std::exchange(other.processed_, std::nullopt);
    userValue_ = other.userValue_;
}

void SBITMAP::DeleteProcessedData() {
    processed_.reset();
    processedWidth_ = 0;
}

bool SBITMAP::SetDimensions(std::int32_t width, std::int32_t height, std::int32_t planes) {
    DeleteOriginalData();
    DeleteProcessedData();
    // The sizes stay 0 unless the rows are created, so a failure leaves an empty bitmap.
    width_ = height_ = planes_ = 0;
    if (width < 0 || width > kMaxSide || height > kMaxSide || planes > kMaxPlanes) return false;
    original_ = BitPlanes::Create(PackedRowSize(width, 1), height, planes, kPaper);
    if (!original_) return false;
    width_ = width;
    height_ = height;
    planes_ = planes;
    return true;
}

unsigned char* SBITMAP::Scanline(std::int32_t row, std::int32_t plane) { return RowOrNull(original_, row, plane); }

const unsigned char* SBITMAP::Scanline(std::int32_t row, std::int32_t plane) const {
    return RowOrNull(original_, row, plane);
}

unsigned char* SBITMAP::ProcessedScanline(std::int32_t row, std::int32_t plane) {
    return RowOrNull(processed_, row, plane);
}

const unsigned char* SBITMAP::ProcessedScanline(std::int32_t row, std::int32_t plane) const {
    return RowOrNull(processed_, row, plane);
}

bool SBITMAP::WriteToFile(const OString& path, std::int32_t plane) const {
    if (!Scanline(0, plane)) return false;
    // Index 0 is black and 1 is white, as in the stored rows, so the bits go out unchanged.
    constexpr std::uint32_t kColors[] = {kColorBlack, kColorWhite};
    BmpHeader header = MakeBmpHeader({width_, height_}, 1, 1, std::size(kColors));
    header.Info.biClrUsed = std::size(kColors);
    header.Info.biClrImportant = 1;

    // Only the pixel bytes are overwritten for each row, so the padding stays zero: 10 pixels use
    // 2 bytes of a 4-byte line.
    std::string line(AlignedRowSize(width_, 1), '\0');
    OFile file(path, OFile::kCreateAndWrite);
    file.Write(BytesOf(header));
    file.Write(BytesOf(kColors));
    for (std::int32_t row = height_ - 1; row >= 0; --row) {
        std::copy_n(Scanline(row, plane), GetByteWidth(), line.begin());
        file.Write(line);
    }
    return file.Close();
}

}  // namespace vornask
