#pragma once

// The structures that GDI and a printer driver exchange, at their 64-bit Windows sizes and offsets.

#include <bit>
#include <cstddef>
#include <cstdint>

namespace vornask {

static_assert(std::endian::native == std::endian::little && sizeof(void*) == 8,
              "records are exchanged in the layout of a little-endian 64-bit machine");

using HANDLE = void*;
using HDC = void*;
using HDEV = void*;
using DHPDEV = void*;
using HSURF = struct SurfaceObject*;
using HPALETTE = struct PaletteObject*;

struct POINTL {
    std::int32_t x;
    std::int32_t y;
};

/// A point in 28.4 fixed point.
struct POINTFIX {
    std::int32_t x;
    std::int32_t y;
};

struct SIZEL {
    std::int32_t cx;
    std::int32_t cy;
};

struct RECT {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

enum : std::int16_t { DMORIENT_PORTRAIT = 1, DMORIENT_LANDSCAPE = 2 };
enum : std::int16_t { DMCOLOR_MONOCHROME = 1, DMCOLOR_COLOR = 2 };
enum : std::int16_t { DMDUP_SIMPLEX = 1, DMDUP_VERTICAL = 2, DMDUP_HORIZONTAL = 3 };

/// The user's print settings. `dmDriverExtra` bytes of the driver's own follow at offset `dmSize`.
struct DEVMODEW {
    char16_t dmDeviceName[32];
    std::uint16_t dmSpecVersion;
    std::uint16_t dmDriverVersion;
    std::uint16_t dmSize;
    std::uint16_t dmDriverExtra;
    std::uint32_t dmFields;
    std::int16_t dmOrientation;
    std::int16_t dmPaperSize;
    std::int16_t dmPaperLength;  ///< Tenths of a millimetre.
    std::int16_t dmPaperWidth;   ///< Tenths of a millimetre.
    std::int16_t dmScale;
    std::int16_t dmCopies;
    std::int16_t dmDefaultSource;
    std::int16_t dmPrintQuality;  ///< Horizontal dots per inch.
    std::int16_t dmColor;
    std::int16_t dmDuplex;
    std::int16_t dmYResolution;
    std::int16_t dmTTOption;
    std::int16_t dmCollate;
    char16_t dmFormName[32];
    std::uint16_t dmLogPixels;
    std::uint32_t dmBitsPerPel;
    std::uint32_t dmPelsWidth;
    std::uint32_t dmPelsHeight;
    std::uint32_t dmNup;
    std::uint32_t dmDisplayFrequency;
    std::uint32_t dmICMMethod;
    std::uint32_t dmICMIntent;
    std::uint32_t dmMediaType;
    std::uint32_t dmDitherType;
    std::uint32_t dmReserved1;
    std::uint32_t dmReserved2;
    std::uint32_t dmPanningWidth;
    std::uint32_t dmPanningHeight;
};
static_assert(sizeof(DEVMODEW) == 220 && offsetof(DEVMODEW, dmOrientation) == 76 &&
              offsetof(DEVMODEW, dmFormName) == 102);

enum : std::uint32_t { BMF_1BPP = 1, BMF_4BPP, BMF_8BPP, BMF_16BPP, BMF_24BPP, BMF_32BPP, BMF_4RLE, BMF_8RLE };
enum : std::uint32_t { BMF_TOPDOWN = 0x1 };

/// Bits per pixel of an uncompressed bitmap format; 0 for any other.
constexpr int BitsPerPixelOfFormat(std::uint32_t format) {
    constexpr int kBits[] = {0, 1, 4, 8, 16, 24, 32};
    return format <= BMF_32BPP ? kBits[format] : 0;
}

/// A drawing surface. Row r starts at `pvScan0 + r * lDelta`; the delta of a bottom-up surface is negative.
struct SURFOBJ {
    void* dhsurf;
    HSURF hsurf;
    DHPDEV dhpdev;
    HDEV hdev;
    SIZEL sizlBitmap;
    std::uint32_t cjBits;
    void* pvBits;
    void* pvScan0;
    std::int32_t lDelta;
    std::uint32_t iUniq;
    std::uint32_t iBitmapFormat;
    std::uint16_t iType;
    std::uint16_t fjBitmap;
};
static_assert(sizeof(SURFOBJ) == 80 && offsetof(SURFOBJ, pvScan0) == 56);

struct BITMAPINFOHEADER {
    std::uint32_t biSize;
    std::int32_t biWidth;
    std::int32_t biHeight;
    std::uint16_t biPlanes;
    std::uint16_t biBitCount;
    std::uint32_t biCompression;
    std::uint32_t biSizeImage;
    std::int32_t biXPelsPerMeter;
    std::int32_t biYPelsPerMeter;
    std::uint32_t biClrUsed;
    std::uint32_t biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct COLORADJUSTMENT {
    std::uint16_t caSize;
    std::uint16_t caFlags;
    std::uint16_t caIlluminantIndex;
    std::uint16_t caRedGamma;
    std::uint16_t caGreenGamma;
    std::uint16_t caBlueGamma;
    std::uint16_t caReferenceBlack;
    std::uint16_t caReferenceWhite;
    std::int16_t caContrast;
    std::int16_t caBrightness;
    std::int16_t caColorfulness;
    std::int16_t caRedGreenTint;
};
static_assert(sizeof(COLORADJUSTMENT) == 24);

}  // namespace vornask
