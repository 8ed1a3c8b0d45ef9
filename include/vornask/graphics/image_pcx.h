#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "vornask/core/prtstream.h"
#include "vornask/core/string.h"
#include "vornask/export.h"
#include "vornask/graphics/sbitmap.h"

namespace vornask {

/// How a PCX image of version 5 starts.
struct PcxHeader {
    std::uint8_t Manufacturer = 10;
    std::uint8_t Version = 5;
    std::uint8_t Encoding = 1;
    std::uint8_t BitsPerPixel = 1;
    std::uint16_t Xmin = 0;
    std::uint16_t Ymin = 0;
    std::uint16_t Xmax = 0;
    std::uint16_t Ymax = 0;
    std::uint16_t HorizontalResolution = 300;
    std::uint16_t VerticalResolution = 300;
    std::uint8_t Colors[16][3] = {{0, 0, 0}, {255, 255, 255}};
    std::uint8_t Reserved = 0;
    std::uint8_t Planes = 1;
    std::uint16_t BytesPerLine = 2;
    std::uint16_t PaletteInfo = 1;
    std::uint8_t Filler[58] = {};
};
static_assert(sizeof(PcxHeader) == 128 && offsetof(PcxHeader, Planes) == 65);

/// The first plane of a processed bitmap as a monochrome, run-length encoded PCX image. Sizes are in bytes and include
/// the header. Without rows nothing is written, not even that.
///
/// The whole image is rows 0 to the header's Ymax, and its checksum covers the first row count of rows: `Convert` sets
/// both to the rows it stores, and `SetDimensions` can cut them or let them reach further. Only stored rows count.
class VORNASK_EXPORT ImagePCX {
public:
    /// These three change the header, and no row. `SetDimensions` also sets the row count to the height.
    void SetDimensions(int width, int height);
    /// Widens the image to the end of its lines, which are a multiple of 16 pixels long.
    void ForceEvenWidth();
    /// Sets both the planes and the bits per pixel.
    void SetDepth(int depth);
    const PcxHeader& GetHeader() const { return header_; }

    /// Processes the bitmap and encodes it in place of the rows held. False, and no change, when it cannot be
    /// processed, is larger than 65520 by 65536, or there is no memory.
    bool Convert(SBITMAP& bitmap);
    /// The size that `Convert` would give a processed bitmap. Sizes the header for it and stores no rows.
    std::int32_t CalculateTotalEncodedSize(const SBITMAP& bitmap);
    /// The rows that the checksum covers, as last set; more than are stored, or fewer.
    std::int32_t GetRowCount() const { return rowCount_; }
    /// The processed trims of the bitmap that was converted.
    const Trims& GetTrims() const { return trims_; }

    /// The size that `output` writes.
    std::int32_t GetSize() const { return GetSegmentSize(0, header_.Ymax); }
    /// A segment is those of the rows `first` to `last` that exist, as a whole image of its own.
    std::int32_t GetSegmentSize(std::uint16_t first, std::uint16_t last) const;
    /// The CRC-32 of the encoded rows that the row count covers, without their lengths or the header.
    std::uint32_t GetChecksum() const;

    /// The whole image, as a segment.
    void output(prtstream& stream) const { output_segment(stream, 0, header_.Ymax); }
    /// Leaves the header alone: a segment's Ymax is its own.
    void output_segment(prtstream& stream, std::uint16_t first, std::uint16_t last) const;
    /// Every stored row, whatever the header says, and answers whether the file was written.
    bool WriteToFile(const OString& path) const;

    /// Encodes a run of 1 to 63 bytes to `out` and answers 0, or, when that is null, answers the size it would write.
    static std::uint16_t encput(unsigned char value, unsigned char count, unsigned char* out = nullptr);
    /// The same for a processed row of the width last set. `out` has room for the size that counting answers.
    std::uint16_t encLine(const unsigned char* row, unsigned char* out = nullptr) const;

private:
    struct Segment {
        PcxHeader header;
        std::string_view rows;
    };

    void SizeFor(const SBITMAP& bitmap);
    void EncodeRows(const SBITMAP& bitmap);
    Segment GetSegment(std::uint16_t first, std::uint16_t last) const;
    std::int32_t StoredRows() const { return static_cast<std::int32_t>(rowEnds_.size()); }

    PcxHeader header_;
    std::int32_t rowCount_ = 1;
    int rowByteWidth_ = 1;
    std::vector<unsigned char> encoded_;
    std::vector<std::uint32_t> rowEnds_;
    Trims trims_;
};

}  // namespace vornask
