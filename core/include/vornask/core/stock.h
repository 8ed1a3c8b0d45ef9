#pragma once

#include <cstdint>
#include <vector>

#include "vornask/core/measurement.h"
#include "vornask/core/string.h"

namespace vornask {

/// A font that can be used on a stock.
struct PrinterModelFont {
    OString faceName;
    bool downloaded = false;

    const OString& GetFaceName() const { return faceName; }
    bool IsDownLoadedFont() const { return downloaded; }
};

/// The edges of a stock on which nothing is printed, as seen on an upright portrait page.
struct StockMargins {
    Measurement left;
    Measurement top;
    Measurement right;
    Measurement bottom;
};

struct StockSize {
    Measurement width;
    Measurement height;
};

/// A size and kind of label, card or sheet.
struct Stock {
    /// What `dmPaperSize` names it by. Any other paper size, 0 among them, takes the model's first stock.
    std::uint16_t id = 256;
    OString name = "4 x 6 in";
    Measurement width = Measurement::FromInches(4);
    Measurement height = Measurement::FromInches(6);
    StockMargins margins;
    Measurement unprintableWidth;  ///< Of the liner beside the label.
    Measurement originX;           ///< Where on the page the printer's own origin lies.
    Measurement originY;
    Measurement userOffsetX;  ///< By which the user moves the graphics on the page.
    Measurement userOffsetY;
    bool sheet = false;           ///< Loose sheets or cards, not a roll.
    bool variableLength = false;  ///< A label is as long as its content and the two margins below.
    Measurement variableTopMargin;
    Measurement variableBottomMargin;
    std::uint16_t attribute = 0;  ///< The model's own, passed on to applications.
    OString defaultFont;
    std::vector<PrinterModelFont> fonts;

    /// Unless `precise`, to the tenth of a millimetre, which is all that a DEVMODE can say.
    StockSize GetPhysicalPrecisionSize2D(bool precise) const {
        const auto rounded = [=](Measurement length) {
            return precise ? length : Measurement::FromMillimeters(MathUtility::Round(length.Microns() / 100.0) / 10.0);
        };
        return {rounded(width), rounded(height)};
    }
};

}  // namespace vornask
