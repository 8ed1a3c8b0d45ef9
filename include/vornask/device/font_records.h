#pragma once

// What applications and language modules ask the device about fonts.

#include <cstddef>
#include <cstdint>

#include "vornask/core/string.h"

namespace vornask {

class CodePage;
struct DownloadedFont;

namespace FontKind {
enum : std::uint16_t { None = 0, Printer = 1, Downloaded = 3, Alias = 5, BarCode = 6, RFID = 7, MagStripe = 9 };
}  // namespace FontKind

namespace FontSizing {
enum : std::uint16_t { FixedSizes = 0x1, Scalable = 0x2, DownloadedScalable = 0x4 };
}  // namespace FontSizing

namespace FontInfoAbility {
enum : std::uint32_t {
    QuarterTurns = 0x1,
    AnyAngle = 0x3,
    Inherited = 0xF8000000,  ///< The bits that are taken from the font's group, symbology, tag type or stripe.
};
}  // namespace FontInfoAbility

/// The answer to `EscapeCode::GetFontInfo`.
struct QDFontInfo {
    std::uint16_t Size = sizeof(QDFontInfo);
    std::uint16_t Reserved = 0;
    std::uint16_t Kind = FontKind::None;
    std::uint16_t Sizing = 0;
    std::uint32_t Abilities = 0;
    std::uint16_t XFactor = 0;  ///< The whole multiples of a font of fixed sizes.
    std::uint16_t YFactor = 0;
    std::uint32_t XMagnification = 0;  ///< Of a scalable font, in 16.16 fixed point.
};
static_assert(sizeof(QDFontInfo) == 20 && offsetof(QDFontInfo, XFactor) == 12);

/// The input of `EscapeCode::IsFontSubstituted`. When `Size` is greater than this, the next byte is the character set.
struct QDFontRequest {
    std::uint16_t Size;
    std::uint16_t Weight;
    std::uint16_t Escapement;
    std::uint16_t Height;  ///< Of the characters, in tenths of a point.
    char FaceName[32];
    std::uint8_t Italic;
    std::uint8_t PitchAndFamily;
};
static_assert(sizeof(QDFontRequest) == 42 && offsetof(QDFontRequest, Italic) == 40);

/// The downloaded font that prints a text, and in which code page. It owns neither.
struct DownloadedFontMapping {
    const DownloadedFont* font = nullptr;
    const CodePage* codePage = nullptr;
    OString encoding;  ///< Empty when the code page is the font's own table.
};

}  // namespace vornask
