#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

/// The printer-font-metrics block of one resident font.
struct PfmResource {
    OString name;
    std::string block;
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
    OString prefix;  ///< Begins the face name of each of the printer's fonts.
    std::vector<FontGroup> groups;
    std::vector<PfmResource> pfms;
    std::vector<DataFontDescription> dataFonts;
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
