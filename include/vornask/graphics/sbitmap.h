#pragma once

#include <cstdint>
#include <optional>

#include "vornask/core/geometry.h"
#include "vornask/core/printer_description.h"
#include "vornask/core/string.h"
#include "vornask/export.h"
#include "vornask/graphics/bit_planes.h"

namespace vornask {

/// A further turn that a printer's graphic command needs. Of several flags the lowest holds.
namespace RotationFlag {
enum : int { None = 0, Half = 0x1, Anticlockwise = 0x2, Clockwise = 0x4 };
}

/// The dots between a graphic and the edges of its page.
struct Trims {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;

    friend constexpr bool operator==(const Trims&, const Trims&) = default;
};

/// A bitmap of one bit per pixel in up to four colour planes; bit 0x80 of a row's first byte is its leftmost pixel.
///
/// The caller fills the original, in which a set bit is paper, and scans it for its ink. Processing then replaces the
/// original by a copy that is trimmed, turned and mirrored for the printer, and in which a set bit is ink.
///
/// An application makes one as large as the page, `SetDimensions(device.GetPrintableWidth(),
/// device.GetPrintableHeight(), 1)`, clears the bit of each dot of ink, and hands it to `prtdev::Render`.
class VORNASK_EXPORT SBITMAP {
public:
    static constexpr std::int32_t kMaxPlanes = 4;
    static constexpr std::int32_t kMaxSide = 1 << 24;
    /// For the scans: a pixel is inked when it is in any plane. So does every number that names no plane.
    static constexpr std::int32_t kAllPlanes = -1;

    SBITMAP() = default;
    SBITMAP& operator=(const SBITMAP& other);
    ~SBITMAP() = default;
    /// A deep copy, which the caller owns.
    static SBITMAP* CreateBitmapCopyFrom(const SBITMAP& other);
    /// Takes all but the mirror flag from `other`, which is left without pixels and keeps its other members.
    void StealData(SBITMAP& other);

    // The original.
    /// Frees both copies and makes a white original. False, and no pixels, for impossible sizes or without memory.
    bool SetDimensions(std::int32_t width, std::int32_t height, std::int32_t planes);
    std::int32_t GetWidth() const { return width_; }
    std::int32_t GetHeight() const { return height_; }
    std::int32_t GetByteWidth() const { return (width_ + 7) / 8; }
    std::int32_t GetPlanes() const { return planes_; }
    /// Null when there is no such row, as after processing.
    unsigned char* Scanline(std::int32_t row, std::int32_t plane);
    const unsigned char* Scanline(std::int32_t row, std::int32_t plane) const;
    /// Writes one plane as a BMP file, and answers whether it was written.
    bool WriteToFile(const OString& path, std::int32_t plane) const;

    // The scans answer whether they found ink. A rectangle includes its edges; what lies outside the bitmap is blank.
    /// Lowers the left trim to the row's first ink, and the right trim to the blank from its last to the right edge.
    bool ScanRow(std::int32_t row, const ORect& rect, std::int32_t plane);
    /// Sets the top trim to the column's first ink, and the bottom trim to the blank from its last to the bottom edge.
    bool ScanColumn(std::int32_t column, const ORect& rect, std::int32_t plane);
    /// Sets the four trims to the margins that the bitmap has round the ink inside the rectangle.
    bool ScanSize(const ORect& rect, std::int32_t plane);

    // What processing does.
    const Trims& GetTrims() const { return trims_; }
    /// A negative trim counts as 0.
    void SetTrims(const Trims& trims) { trims_ = trims; }
    /// In quarter turns anticlockwise. Processing turns the pixels by it. Nothing in the library sets it: a module
    /// gives a bitmap of the page the device's `GetOrientation()` before `TransformGraphics`, or on a turned page the
    /// graphic is placed right but printed upright.
    int GetOrientation() const { return orientation_; }
    void SetOrientation(int orientation) { orientation_ = orientation & 3; }
    /// Whether the turned rows are reversed. `Transform` sets this itself.
    bool IsMirrored() const { return mirror_; }
    void SetMirrored(bool mirror) { mirror_ = mirror; }
    /// The caller's own, carried along with the bitmap.
    std::uint16_t GetUserValue() const { return userValue_; }
    void SetUserValue(std::uint16_t value) { userValue_ = value; }

    /// Makes the processed copy, once; it is 0 by 0 when the trims leave nothing. False without pixels or memory.
    bool Process() { return Process(orientation_); }
    /// `Process`, turned further for the printer's axes and the `RotationFlag`s. The trims then move by `offset`, which
    /// can make the left and top ones negative.
    bool Transform(CoordinateSystem coordinateSystem, int rotationFlags, const OPoint& offset);

    // The processed copy.
    bool IsProcessed() const { return processed_.has_value(); }
    std::int32_t GetProcessedWidth() const { return processedWidth_; }
    std::int32_t GetProcessedHeight() const { return processed_ ? processed_->GetHeight() : 0; }
    /// The bytes that a row has. After `AlignX_ByteBoundary` the width may reach beyond them; those pixels are blank.
    std::int32_t GetProcessedByteWidth() const { return processed_ ? processed_->GetByteWidth() : 0; }
    const Trims& GetProcessedTrims() const { return processedTrims_; }
    /// Null when there is no such row. A set bit is ink, unlike the original's, and the bits after a row's last pixel
    /// are 0.
    unsigned char* ProcessedScanline(std::int32_t row, std::int32_t plane);
    const unsigned char* ProcessedScanline(std::int32_t row, std::int32_t plane) const;

    /// Shifts a one-plane image right so that it can be placed on a byte boundary, and returns that boundary in dots,
    /// at least 0. An image of several planes, or one without memory to grow, is left alone and `x` comes back.
    std::int32_t AlignX_ByteBoundary(std::int32_t x);
    /// Puts the processed copy at (x, y) of a blank one as wide as the page. False, and no change, for a negative
    /// position, without a processed copy or without memory.
    bool PadToCoordinateOrigin(int x, int y);

private:
    struct PlaneRange {
        std::int32_t first;
        std::int32_t end;
    };

    SBITMAP(const SBITMAP&) = default;

    void DeleteOriginalData() { original_.reset(); }
    void DeleteProcessedData();

    ORect Inside(const ORect& rect) const { return rect.Intersection({0, 0, width_ - 1, height_ - 1}); }
    PlaneRange ScannedPlanes(std::int32_t plane) const;
    std::uint64_t CollectColorPlanes(const ORect& area, std::int32_t column, std::int32_t plane) const;
    bool IsBlank(std::int32_t row, const ORect& area, std::int32_t plane) const;
    std::optional<ORect> FindInk(const ORect& rect, std::int32_t plane) const;

    bool Process(int turns);
    bool Allocate(int turns);
    void FillFromRows(std::int32_t plane, bool upsideDown);
    void FillFromColumns(std::int32_t plane, bool clockwise);
    void MoveTrims(const OPoint& offset, int turns);
    bool RightShiftGraphicData(int bits, bool grow);
    bool MoveProcessedData(OPoint to, std::int32_t byteWidth);

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t planes_ = 0;
    std::optional<BitPlanes> original_;
    int orientation_ = 0;
    Trims trims_;
    Trims processedTrims_;
    std::int32_t processedWidth_ = 0;
    std::optional<BitPlanes> processed_;
    std::uint16_t userValue_ = 0;
    bool mirror_ = false;
};

}  // namespace vornask
