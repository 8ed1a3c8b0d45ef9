/*
 * Plain records and constants pass font descriptions between a printer driver and its callers,
 * with no behaviour of their own. LOGFONTW asks for a font, the two metric records and IFIMETRICS
 * describe one, and FD_GLYPHSET with its WCRUN entries says which characters it holds. Members
 * have fixed widths and text is char16_t, because wchar_t is four bytes on many platforms. The
 * assertions after the records stop the build when an edit shifts the layout, so members must keep
 * their order and types.
 */
#pragma once

// The structures in which GDI describes fonts, at their 64-bit Windows sizes and offsets.

#include <cstddef>
#include <cstdint>

#include "vornask/platform/gdi_types.h"

namespace vornask {

// One byte wide, to fit lfCharSet, tmCharSet and jWinCharSet. DEFAULT_CHARSET is a request to
// choose by the other attributes, not a character set of its own.
enum : std::uint8_t {
    ANSI_CHARSET = 0,
    DEFAULT_CHARSET = 1,
    SYMBOL_CHARSET = 2,
    SHIFTJIS_CHARSET = 128,
    HANGUL_CHARSET = 129,
    GB2312_CHARSET = 134,
    CHINESEBIG5_CHARSET = 136,
    GREEK_CHARSET = 161,
    TURKISH_CHARSET = 162,
    VIETNAMESE_CHARSET = 163,
    HEBREW_CHARSET = 177,
    ARABIC_CHARSET = 178,
    BALTIC_CHARSET = 186,
    RUSSIAN_CHARSET = 204,
    THAI_CHARSET = 222,
    EASTEUROPE_CHARSET = 238,
    OEM_CHARSET = 255,
};

enum : std::uint16_t { FW_NORMAL = 400, FW_BOLD = 700 };

/// Characters of a face name, its terminator included.
inline constexpr int LF_FACESIZE = 32;
// Counts UTF-16 units, so a character beyond 16 bits uses up two of the 31.
inline constexpr int kMaxFaceNameLength = LF_FACESIZE - 1;

inline constexpr int kPointsPerInch = 72;
// Tenths of a point: a 12-point size is 120, which at 600 dots per inch gives 120 * 600 / 720 =
// 100 dots.
inline constexpr int kDecipointsPerInch = 720;

/// The two halves of a pitch-and-family byte.
enum : std::uint8_t {
    FIXED_PITCH = 1,
    VARIABLE_PITCH = 2,
    FF_ROMAN = 0x10,
    FF_SWISS = 0x20,
    FF_MODERN = 0x30,
    // Cuts the pitch off: 0x31 is FF_MODERN with FIXED_PITCH, and masking leaves 0x30. Families
    // are whole values and not flags, since FF_MODERN equals FF_ROMAN | FF_SWISS; compare after
    // masking.
    kFamilyMask = 0xF0,
};

enum : std::uint8_t { OUT_CHARACTER_PRECIS = 2, CLIP_CHARACTER_PRECIS = 1 };

struct LOGFONTW {
    // The sign matters: a positive height is that of the cell, a negative one that of the
    // characters without internal leading, and 0 asks for a default.
    std::int32_t lfHeight;
    std::int32_t lfWidth;
    // In tenths of a degree, counterclockwise, as is lfOrientation.
    std::int32_t lfEscapement;
    std::int32_t lfOrientation;
    std::int32_t lfWeight;
    std::uint8_t lfItalic;
    std::uint8_t lfUnderline;
    std::uint8_t lfStrikeOut;
    std::uint8_t lfCharSet;
    std::uint8_t lfOutPrecision;
    std::uint8_t lfClipPrecision;
    std::uint8_t lfQuality;
    std::uint8_t lfPitchAndFamily;
    char16_t lfFaceName[LF_FACESIZE];
};
// Five 4-byte members and eight single bytes put the name at 28, and its 32 units of 2 bytes end
// the record at 92.
static_assert(sizeof(LOGFONTW) == 92 && offsetof(LOGFONTW, lfFaceName) == 28);

struct TEXTMETRICW {
    std::int32_t tmHeight;
    std::int32_t tmAscent;
    std::int32_t tmDescent;
    // Already part of tmHeight, whereas the external leading is extra space between rows.
    std::int32_t tmInternalLeading;
    std::int32_t tmExternalLeading;
    std::int32_t tmAveCharWidth;
    std::int32_t tmMaxCharWidth;
    std::int32_t tmWeight;
    std::int32_t tmOverhang;
    std::int32_t tmDigitizedAspectX;
    std::int32_t tmDigitizedAspectY;
    char16_t tmFirstChar;
    char16_t tmLastChar;
    char16_t tmDefaultChar;
    char16_t tmBreakChar;
    std::uint8_t tmItalic;
    std::uint8_t tmUnderlined;
    std::uint8_t tmStruckOut;
    // The family is in the high bits as in LOGFONTW, but the lowest bit reads the other way round:
    // set means variable pitch.
    std::uint8_t tmPitchAndFamily;
    std::uint8_t tmCharSet;
};
// The last member ends at 57, and 4-byte alignment pads the record to 60.
static_assert(sizeof(TEXTMETRICW) == 60 && offsetof(TEXTMETRICW, tmItalic) == 52);

struct EXTTEXTMETRIC {
    std::int16_t emSize;
    std::int16_t emPointSize;
    std::int16_t emOrientation;
    std::int16_t emMasterHeight;
    std::int16_t emMinScale;
    std::int16_t emMaxScale;
    std::int16_t emMasterUnits;
    std::int16_t emCapHeight;
    std::int16_t emXHeight;
    std::int16_t emLowerCaseAscent;
    std::int16_t emLowerCaseDescent;
    std::int16_t emSlant;
    std::int16_t emSuperScript;
    std::int16_t emSubScript;
    std::int16_t emSuperScriptSize;
    std::int16_t emSubScriptSize;
    std::int16_t emUnderlineOffset;
    std::int16_t emUnderlineWidth;
    std::int16_t emDoubleUpperUnderlineOffset;
    std::int16_t emDoubleLowerUnderlineOffset;
    std::int16_t emDoubleUpperUnderlineWidth;
    std::int16_t emDoubleLowerUnderlineWidth;
    std::int16_t emStrikeOutOffset;
    std::int16_t emStrikeOutWidth;
    std::uint16_t emKernPairs;
    std::uint16_t emKernTracks;
};
static_assert(sizeof(EXTTEXTMETRIC) == 52);

// Made of bytes alone, so it needs no alignment and can follow directly at offset 172 of
// IFIMETRICS.
struct tagPANOSE {
    std::uint8_t bFamilyType;
    std::uint8_t bSerifStyle;
    std::uint8_t bWeight;
    std::uint8_t bProportion;
    std::uint8_t bContrast;
    std::uint8_t bStrokeVariation;
    std::uint8_t bArmStyle;
    std::uint8_t bLetterform;
    std::uint8_t bMidline;
    std::uint8_t bXHeight;
};
static_assert(sizeof(tagPANOSE) == 10);

/// The bits of `IFIMETRICS::flInfo`.
enum : std::uint32_t {
    FM_INFO_TECH_BITMAP = 0x00000002,
    FM_INFO_TECH_OUTLINE_NOT_TRUETYPE = 0x00000008,
    FM_INFO_ARB_XFORMS = 0x00000010,
    FM_INFO_1BPP = 0x00000020,
    FM_INFO_INTEGER_WIDTH = 0x00000800,
    FM_INFO_CONSTANT_WIDTH = 0x00001000,
    FM_INFO_NOT_CONTIGUOUS = 0x00002000,
    FM_INFO_RIGHT_HANDED = 0x00080000,
    FM_INFO_90DEGREE_ROTATIONS = 0x00200000,
    FM_INFO_OPTICALLY_FIXED_PITCH = 0x00400000,
    FM_INFO_ISOTROPIC_SCALING_ONLY = 0x01000000,
    FM_INFO_ANISOTROPIC_SCALING_ONLY = 0x02000000,
    FM_INFO_DBCS_FIXED_PITCH = 0x10000000,
};

/// The bits of `IFIMETRICS::fsSelection`.
enum : std::uint16_t { FM_SEL_ITALIC = 0x01, FM_SEL_UNDERSCORE = 0x02, FM_SEL_STRIKEOUT = 0x10, FM_SEL_BOLD = 0x20 };

/// A driver's description of one face. The `dp` members are offsets from the start of the structure.
struct IFIMETRICS {
    std::uint32_t cjThis;
    std::uint32_t cjIfiExtra;
    // Offsets count bytes, so add them to the structure's address as a byte pointer. Being
    // relative, they stay valid when the whole block is copied elsewhere.
    std::int32_t dpwszFamilyName;
    std::int32_t dpwszStyleName;
    std::int32_t dpwszFaceName;
    std::int32_t dpwszUniqueName;
    std::int32_t dpFontSim;
    std::int32_t lEmbedId;
    std::int32_t lItalicAngle;
    std::int32_t lCharBias;
    std::int32_t dpCharSets;
    std::uint8_t jWinCharSet;
    std::uint8_t jWinPitchAndFamily;
    std::uint16_t usWinWeight;
    std::uint32_t flInfo;
    std::uint16_t fsSelection;
    std::uint16_t fsType;
    // The scale for the fwd measures: with 1000 units per em, an ascender of 750 is 75 dots high
    // at 100 dots per em.
    std::int16_t fwdUnitsPerEm;
    std::int16_t fwdLowestPPEm;
    std::int16_t fwdWinAscender;
    std::int16_t fwdWinDescender;
    std::int16_t fwdMacAscender;
    std::int16_t fwdMacDescender;
    std::int16_t fwdMacLineGap;
    std::int16_t fwdTypoAscender;
    std::int16_t fwdTypoDescender;
    std::int16_t fwdTypoLineGap;
    std::int16_t fwdAveCharWidth;
    std::int16_t fwdMaxCharInc;
    std::int16_t fwdCapHeight;
    std::int16_t fwdXHeight;
    std::int16_t fwdSubscriptXSize;
    std::int16_t fwdSubscriptYSize;
    std::int16_t fwdSubscriptXOffset;
    std::int16_t fwdSubscriptYOffset;
    std::int16_t fwdSuperscriptXSize;
    std::int16_t fwdSuperscriptYSize;
    std::int16_t fwdSuperscriptXOffset;
    std::int16_t fwdSuperscriptYOffset;
    std::int16_t fwdUnderscoreSize;
    std::int16_t fwdUnderscorePosition;
    std::int16_t fwdStrikeoutSize;
    std::int16_t fwdStrikeoutPosition;
    std::uint8_t chFirstChar;
    std::uint8_t chLastChar;
    std::uint8_t chDefaultChar;
    std::uint8_t chBreakChar;
    char16_t wcFirstChar;
    char16_t wcLastChar;
    char16_t wcDefaultChar;
    char16_t wcBreakChar;
    POINTL ptlBaseline;
    POINTL ptlAspect;
    POINTL ptlCaret;
    RECT rclFontBox;
    // Four characters with no room for a terminator, so it must not be read as a C string.
    char achVendId[4];
    std::uint32_t cKerningPairs;
    std::uint32_t ulPanoseCulture;
    tagPANOSE panose;
    // Gives the record 8-byte alignment: panose ends at 182, this pointer starts at 184 and the
    // size comes to 192.
    void* Align;
};
static_assert(sizeof(IFIMETRICS) == 192 && offsetof(IFIMETRICS, fwdUnitsPerEm) == 56 &&
              offsetof(IFIMETRICS, panose) == 172);

/// Consecutive characters that a font holds.
struct WCRUN {
    char16_t wcLow;
    // The run ends at wcLow + cGlyphs - 1: from 0x20 with 95 glyphs it reaches 0x7E.
    std::uint16_t cGlyphs;
    std::uint32_t* phg;  ///< One handle per glyph; null when the handles are the characters themselves.
};
static_assert(sizeof(WCRUN) == 16);

/// In `FD_GLYPHSET::flAccel`: the glyph handles are the characters themselves.
inline constexpr std::uint32_t GS_UNICODE_HANDLES = 1;

/// The characters of a font. The structure is as long as its `cRuns` runs make it.
struct FD_GLYPHSET {
    std::uint32_t cjThis;
    std::uint32_t flAccel;
    std::uint32_t cGlyphsSupported;
    std::uint32_t cRuns;
    // Declared with one element but followed in memory by the rest, so sizeof covers a single run.
    // A set of n runs takes 16 + 16 * n bytes, 64 for three, and copying the structure by value
    // would lose all runs after the first.
    WCRUN awcrun[1];
};
static_assert(sizeof(FD_GLYPHSET) == 32 && offsetof(FD_GLYPHSET, awcrun) == 16);

}  // namespace vornask
