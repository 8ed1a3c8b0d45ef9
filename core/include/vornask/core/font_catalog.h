#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "vornask/core/code_page.h"
#include "vornask/core/data_font.h"
#include "vornask/core/string.h"

namespace vornask {

/// Resident fonts that are listed alike.
struct FontGroup {
    OString name;
    OStringArray pfmNames;
    bool scaleToResolution = false;  ///< The fonts are scaled from their design resolution to the printer's.
    OString encodingClass;
    OString verticalText;  ///< "yes", "no", or empty or "inherit" for what the model says.
    std::uint32_t flags = 0;
};

/// The printer-font-metrics block of one resident font, as `BuildPfm` makes it.
struct PfmResource {
    OString name;
    std::string block;
};

/// Another name for a resident font, mostly that of the screen font which it replaces.
struct AliasFont {
    OString name;
    OString baseName;       ///< The face name of the resident font, prefix included.
    bool scalable = false;  ///< A bitmap font is offered as scalable under this name.
    float nominalWidthScale = 1;
};

/// Where a font that is not resident is kept.
struct FontFile {
    OString id;
    OString name;
    OString path;
    std::int32_t location = 0;  ///< The printer's memory that holds it.
};

/// A screen font that was downloaded to the printer.
struct DownloadedFont {
    enum Type { kScalable = 1, kBitmap = 2 };

    OString name;  ///< The face name.
    Type type = kScalable;
    std::int32_t weight = FW_NORMAL;
    bool italic = false;
    // In dots, for a bitmap font.
    std::int32_t cellHeight = 0;
    std::int32_t characterHeight = 0;
    std::int32_t averageWidth = 0;
    std::int32_t maxWidth = 0;
    std::u16string encodingTable;  ///< Of a bitmap font: the character of each of the 256 bytes.
    OString select;                ///< The printer command that selects it.
    FontFile file;

    bool IsBold() const { return weight > FW_NORMAL; }
    /// Null unless the table is whole.
    const char16_t* GetEncodingTable() const {
        return encodingTable.size() == CodePage::kTableSize ? encodingTable.data() : nullptr;
    }
};

/// A font that the user added to the printer, and that is measured by a screen font.
struct OptionalFontInfo {
    OString name;
    OString screenFontName;
    std::int32_t weight = FW_NORMAL;
    bool italic = false;
    bool bitmap = false;
    std::int32_t size = 0;          ///< Of a bitmap font, in tenths of a point.
    std::uint32_t codePage = 1252;  ///< Of a bitmap font.
    float nominalWidthScale = 1;    ///< Its widths over those of the screen font.
    float horizontalScale = 1;      ///< How far the printer is told to stretch it.
    FontFile file;

    const OString& GetFontName() const { return name; }
    const OString& GetScreenFontName() const { return screenFontName; }
    float GetNominalWidthScale() const { return nominalWidthScale; }
    float GetHorizontalScale() const { return horizontalScale; }
};

/// The metrics of a TrueType font of the system, in its design units.
struct ScreenFont {
    OString name;
    std::int16_t height = 2300;  ///< Of the cell.
    std::int16_t ascent = 1850;
    std::int16_t internalLeading = 252;
    std::int16_t externalLeading = 0;
    std::int16_t averageWidth = 1024;
    std::int16_t maxWidth = 2048;
    std::map<char16_t, std::int16_t> widths;  ///< Any other character has the average width.
    std::uint8_t family = 0;                  ///< An `FF_` value.
    std::vector<std::uint8_t> charSets = {ANSI_CHARSET};
};

/// One of the encodings in which the printer takes text.
struct EncodingDescription {
    OString name;
    OStringArray classes;  ///< The encoding classes of the fonts that can use it.
    OString select;        ///< The printer command that selects it.
    OString mapping;       ///< The code page behind it, when its name is not that of a code page.
    std::u16string table;  ///< The character of each byte, for an encoding that is the printer's own.
};

/// A font that applications are told to start with.
struct DefaultFont {
    OString name;
    std::uint16_t weight = FW_NORMAL;
    std::uint16_t size = 10;
};

/// The fonts of a printer, and what it can do with text.
struct FontCatalog {
    /// Begins the face name of each of the printer's fonts. A resident font is listed as the prefix, a blank and the
    /// face of its PFM ("LP Sans"); a data font as the prefix, a hyphen and its name ("LP-Code 128"), or by its name
    /// alone when `suppressDataFontPrefix` is set. Every name is cut to 31 characters, and an empty prefix keeps the
    /// blank and the hyphen: " Sans", "-Code 128". A font is found only by its whole face name, with case. Under any
    /// other the font list answers null and nothing reports it, so the text or the bar code silently goes missing. A
    /// module forms the names of its substitutions from the same prefix.
    OString prefix;
    std::vector<FontGroup> groups;
    std::vector<PfmResource> pfms;
    std::vector<DataFontDescription> dataFonts;
    std::vector<AliasFont> aliases;
    std::vector<DownloadedFont> downloaded;
    std::vector<OptionalFontInfo> optional;
    std::vector<ScreenFont> screenFonts;         ///< Those that measure the downloaded and the optional fonts.
    std::vector<EncodingDescription> encodings;  ///< In the order in which they are preferred.
    OString trueTypeClass = "TrueType";
    OString trueTypeSymbolClass = "TrueTypeSymbol";
    DefaultFont defaultPrinterFont;
    DefaultFont defaultScreenFont;

    bool textSupported = true;
    bool verticalText = false;
    bool anisotropicScaling = false;
    bool rotateAnyAngle = false;
    bool rotate90 = true;
    bool bitmapMagnificationLimit = false;
    bool suppressDataFontPrefix = false;
    bool stockSpecific = false;  ///< Each stock names the fonts that can be used on it.
    bool testPageUsesPrinterFonts = false;
};

}  // namespace vornask
