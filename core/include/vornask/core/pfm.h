#pragma once

// The printer-font-metrics (PFM) block that describes one resident font. It is little-endian and packed, and its
// offsets count from its start:
//
//     PFMHEADER | widths of a proportional font, and one more | PFMEXTENSION | what the offsets point at

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vornask/core/export.h"
#include "vornask/core/string.h"
#include "vornask/platform/font_types.h"

namespace vornask {

namespace PfmType {
enum : std::uint16_t { Scalable = 0x01, Device = 0x80 };
}  // namespace PfmType

namespace PfmPitch {
enum : std::uint8_t { Proportional = 0x01 };
}  // namespace PfmPitch

/// The styles that the printer can give a font which lacks them.
namespace FontSimulation {
enum : std::uint16_t { Italic = 0x01, Bold = 0x08 };
}  // namespace FontSimulation

/// The bits of `DRIVERINFO::Private`. The last three are set from the model when the font is listed.
namespace FontAbility {
enum : std::uint16_t {
    MaxMagnification = 0x000F,  ///< A number of whole multiples.
    HalfSteps = 0x00F0,         ///< Any of these bits.
    Expanded = 0x0100,
    Condensed = 0x0200,
    Anisotropic = 0x0400,
    RotateAny = 0x0800,
    Rotate90 = 0x1000,
};
}  // namespace FontAbility

/// The offset of a command that the font does not have.
inline constexpr std::uint32_t kNoPfmCommand = 0xFFFFFFFF;

#pragma pack(push, 1)

struct PFMHEADER {
    std::uint16_t Type;
    std::int16_t Points;
    std::int16_t VertRes;
    std::int16_t HorizRes;
    std::int16_t Ascent;
    std::int16_t InternalLeading;
    std::int16_t ExternalLeading;
    std::uint8_t Italic;
    std::uint8_t Underline;
    std::uint8_t StrikeOut;
    std::int16_t Weight;
    std::uint8_t CharSet;
    std::int16_t PixWidth;
    std::int16_t PixHeight;  ///< The design height, internal leading included.
    std::uint8_t PitchAndFamily;
    std::int16_t AvgWidth;
    std::int16_t MaxWidth;
    std::uint8_t FirstChar;
    std::uint8_t LastChar;
    std::uint8_t DefaultChar;  ///< Counted from the first character, as the next is.
    std::uint8_t BreakChar;
    std::int16_t WidthBytes;
    std::uint32_t DeviceOffset;
    std::uint32_t FaceOffset;
    std::uint32_t BitsPointer;
    std::uint32_t BitsOffset;
    std::uint8_t Reserved;
};
static_assert(sizeof(PFMHEADER) == 52 && offsetof(PFMHEADER, Weight) == 17 && offsetof(PFMHEADER, FaceOffset) == 39);

struct PFMEXTENSION {
    std::uint16_t Size;
    std::uint32_t ExtMetricsOffset;
    std::uint32_t UnusedTableOffsets[4];
    std::uint32_t DriverInfoOffset;
    std::uint32_t Reserved;
};
static_assert(sizeof(PFMEXTENSION) == 30 && offsetof(PFMEXTENSION, DriverInfoOffset) == 22);

/// A block may be shorter or longer than this, as its `Size` says.
struct DRIVERINFO {
    std::int16_t Size;
    std::uint16_t Reserved1;
    std::uint16_t Capabilities;  ///< `FontSimulation` bits.
    std::uint16_t Reserved2;
    std::int16_t YAdjust;  ///< Of the glyph origin, in design units.
    std::uint8_t Reserved3[10];
    std::uint32_t SelectOffset;
    std::uint32_t UnselectOffset;
    std::uint16_t Private;  ///< `FontAbility` bits.
    std::int16_t XShift;
    std::uint16_t Reserved4;
    tagPANOSE Panose;
    std::uint16_t DisplayFontOffset;
};
static_assert(sizeof(DRIVERINFO) == 46 && offsetof(DRIVERINFO, SelectOffset) == 20 &&
              offsetof(DRIVERINFO, Panose) == 34);

/// Stands before the bytes of a command.
struct PfmCommandHeader {
    std::uint32_t Reserved;
    std::uint16_t Length;
};
static_assert(sizeof(PfmCommandHeader) == 6);

#pragma pack(pop)

/// A resident font, from which `BuildPfm` makes its block. Sizes are in design units, which for a bitmap font are dots.
struct PfmDescription {
    std::string face;  ///< Without the model's prefix.
    bool scalable = false;
    std::int16_t resolution = 203;
    std::int16_t height = 0;  ///< Of the cell.
    std::int16_t ascent = 0;
    std::int16_t internalLeading = 0;
    std::int16_t externalLeading = 0;
    std::int16_t averageWidth = 0;
    std::int16_t maxWidth = 0;  ///< Raised to the greatest of the other widths.
    /// From `firstChar` on; characters beyond them have the average width. Empty for a font of fixed pitch.
    std::vector<std::uint16_t> widths;
    std::uint8_t firstChar = 32;
    std::uint8_t lastChar = 255;
    std::uint8_t charSet = ANSI_CHARSET;
    std::uint8_t family = 0;  ///< An `FF_` value.
    std::int16_t weight = FW_NORMAL;
    bool italic = false;

    /// The printer commands that begin and end text in the font, which the module writes from the text's field.
    std::string select;
    std::string unselect;
    std::string displayFont;        ///< The screen fonts that stand for it, separated by commas.
    std::uint16_t simulations = 0;  ///< `FontSimulation` bits.
    std::uint16_t abilities = 0;    ///< `FontAbility` bits, as in `3 | FontAbility::Condensed` for up to three times.
    std::int16_t xShift = 0;
    std::int16_t yAdjust = 0;
    tagPANOSE panose{};
    std::optional<EXTTEXTMETRIC> extendedMetrics;
};

/// The block for a `PfmResource`.
VORNASK_CORE_EXPORT std::string BuildPfm(const PfmDescription& font);

}  // namespace vornask
