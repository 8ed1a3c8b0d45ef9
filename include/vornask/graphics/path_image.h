#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "vornask/core/array.h"
#include "vornask/core/geometry.h"
#include "vornask/core/palette.h"
#include "vornask/core/printer_description.h"
#include "vornask/export.h"
#include "vornask/graphics/path.h"
#include "vornask/platform/gdi_types.h"

namespace vornask {

/// The order in which `Path_Image::CopyScanline` gives the bytes of a 24-bit pixel.
namespace ScanlineMode {
enum : std::uint32_t { Reversed = 1, AsStored = 2 };
}

/// A colour or grey image of 1, 4, 8, 16, 24 or 32 bits per pixel, and how it is to be drawn.
///
/// After `SetBitmap` the image and its copies refer to the caller's pixels, which must outlive them. In every other
/// case each has its own. An operation that answers false has changed nothing, unless it says so.
class VORNASK_EXPORT Path_Image {
public:
    /// Makes pixels of 0. False, and an empty image, for a size that holds none, beyond 2 GB, or without memory.
    bool CreateBitmap(int width, int height, int bitsPerPixel, int planes);
    /// Both also make the destination the image's own size. Pixels of a negative size or beyond 2 GB count as none.
    void SetBitmap(const SURFOBJ* surface);
    void SetBitmap(unsigned char* bits, int width, int height, int stride, int bitsPerPixel);
    /// `SetBitmap` with a copy of the pixels. False, and an empty image, without memory.
    bool CopyBitmap(const SURFOBJ* surface);

    int GetWidth() const { return pixels_.size.cx; }
    int GetHeight() const { return pixels_.size.cy; }
    int GetBitsPerPixel() const { return pixels_.depth; }
    /// The distance between rows.
    int GetByteWidth() const { return pixels_.stride < 0 ? -pixels_.stride : pixels_.stride; }
    bool IsEmpty() const { return GetWidth() == 0 || GetHeight() == 0; }

    std::uint16_t GetLayer() const { return style_.layer; }
    void SetLayer(std::uint16_t layer) { style_.layer = layer; }
    /// On the page, without its right and bottom edges.
    const ORect& GetDestRect() const { return style_.destination; }
    void SetDestRect(const ORect& rect) { style_.destination = rect; }
    int GetSourceType() const { return style_.sourceType; }
    void SetSourceType(int type) { style_.sourceType = type; }
    int GetICMMode() const { return style_.icmMode; }
    void SetICMMode(int mode) { style_.icmMode = mode; }
    std::uint32_t GetROP() const { return style_.rop; }
    void SetROP(std::uint32_t rop) { style_.rop = rop; }
    const Path_Brush& GetBrush() const { return style_.brush; }
    void SetBrushColor(std::uint32_t color) { style_.brush.SetColor(color); }
    /// The quarter turns anticlockwise that `Transform` applies.
    int GetOrientation() const { return style_.orientation; }
    void SetOrientation(int orientation) { style_.orientation = orientation; }

    /// `flags` is a `Palette::Order`.
    void SetPalette(const std::uint32_t* colors, int count, std::uint32_t flags) { palette_.Set(colors, count, flags); }
    void SetPalette(const Palette& palette) { palette_ = palette; }
    const Palette& GetPalette() const { return palette_; }
    int GetPaletteLength() const { return palette_.GetCount(); }
    void CopyPalette(std::uint32_t* out, std::uint32_t flags) const { palette_.CopyPalette(out, flags); }

    /// Rows count from the top. Null when there is no such row.
    unsigned char* GetScanline(int row);
    const unsigned char* GetScanline(int row) const;
    /// `out` has room for the byte width, and `mode` is a `ScanlineMode`.
    void CopyScanline(int row, unsigned char* out, std::uint32_t mode) const;
    /// The colour as 0x00RRGGBB, or a 32-bit pixel as stored. Black outside the image or the palette.
    std::uint32_t GetPixel(int x, int y) const;
    /// Stores the index of an 8-bit pixel, or the colour of a 24- or 32-bit one. Other depths are left alone.
    void SetPixel(int x, int y, std::uint32_t value);

    /// Becomes the rectangle, which is without its right and bottom edges, of the pixels: as wide and high as it is,
    /// and 0 where it reaches past the rows, above or below them, or left of them. False, and no change, for a
    /// rectangle that holds no pixels or more than 2 GB of them, or without memory.
    bool Crop(const ORect& rect) { return Crop(rect, *this); }
    /// Becomes a cropped copy of `source`, with its attributes.
    bool Crop(const ORect& rect, const Path_Image& source);
    /// An 8-bit image whose indexes are grey levels; an empty one without memory.
    Path_Image ConvertToGrayScale() const;
    /// Turns the pixels, once, by the orientation and for the printer's axes. Unlike a bitmap, an image takes neither
    /// the flags nor the offset into account.
    bool Transform(CoordinateSystem coordinateSystem, int rotationFlags, const OPoint& offset);
    bool IsProcessed() const { return processed_; }

    /// The bytes that `Output` gives.
    std::uint32_t GetSize() const;
    /// Makes the buffer a BMP file of the image. False without memory.
    bool Output(OBuffer<unsigned char>& buffer) const;

private:
    struct Pixels {
        /// Top-down rows of 0. Nothing for an impossible size or without memory.
        static std::optional<Pixels> Create(OSize size, int depth);
        /// A row of pixels that `Create` made.
        unsigned char* Row(int row) { return buffer.data() + std::ptrdiff_t{row} * stride; }

        std::vector<unsigned char> buffer;
        unsigned char* outside = nullptr;  ///< The caller's memory, used in place of the buffer.
        std::ptrdiff_t topRow = 0;         ///< Where the top row starts in either.
        int stride = 0;                    ///< Negative for rows that lie bottom-up.
        OSize size;
        int depth = 0;
    };

    struct Style {
        int orientation = 0;
        std::uint16_t layer = 0;
        ORect destination;
        int sourceType = 0;
        int icmMode = 2;
        Path_Brush brush;
        std::uint32_t rop = 252;
    };

    bool IsReadable() const;
    bool HasPixel(int x, int y) const;
    std::uint32_t ColorOf(std::uint32_t pixel) const;
    bool Process(int turns);

    Pixels pixels_;
    int planes_ = 0;
    Style style_;
    Palette palette_;
    bool processed_ = false;
};

}  // namespace vornask
