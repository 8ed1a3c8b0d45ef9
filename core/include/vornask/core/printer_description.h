#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vornask/core/capabilities.h"
#include "vornask/core/font_catalog.h"
#include "vornask/core/measurement.h"
#include "vornask/core/stock.h"
#include "vornask/core/string.h"

namespace vornask {

/// The printer's own axes, named by the directions in which x and y grow.
enum class CoordinateSystem : std::int32_t { ES, SW, EN, WN, NE, WS };

/// The point of a field that its position names. Only text has the last two.
enum class Anchor : std::int32_t { TopLeft, TopRight, BottomLeft, BottomRight, BaselineLeft, BaselineRight };

/// Where the thickness of a line or a box lies, seen from the position given.
enum class ThicknessAnchor : std::int32_t { Center, Inside, Outside };

/// The side of the print head against which the media runs.
enum class Tracking : std::int32_t { Right, Left, Center };

enum class PrinterKind { Label, ThermalCard, DyeSublimationCard, InkjetCard };

/// The panels of a card printer's ribbon that print one side.
struct RibbonPanels {
    bool color = false;
    bool blackResin = true;
    bool blackDye = false;
    bool overlay = false;
    bool uv = false;
    bool inhibitor = false;
};

struct RibbonDescription {
    OString name;
    bool monochrome = true;
    RibbonPanels front;
    RibbonPanels back;
};

/// All that is known of a printer. State only what differs from the defaults:
/// `{.coordinateSystem = CoordinateSystem::EN, .maxLineThickness = 4}`.
struct PrinterDescription {
    OString name = "Vornask Printer";
    /// The directory in which the printer's settings are kept; when empty they live in memory.
    std::string settingsDirectory;
    bool bidirectional = false;  ///< A print monitor watches the printer.
    PrinterKind kind = PrinterKind::Label;

    // Resolutions, in dots per inch.
    std::int32_t xResolution = 203;
    std::int32_t yResolution = 203;
    std::int32_t mapResolution = 0;  ///< The unit of the printer's commands, when that is not its dots.

    // Orientation, in quarter turns.
    CoordinateSystem coordinateSystem = CoordinateSystem::ES;
    std::int32_t naturalOrientation = 0;
    std::int32_t orientationAdjustment = 0;
    bool canFlip180 = false;
    bool canMirror = false;
    bool canNegative = false;

    // Media.
    std::vector<Stock> stocks = {Stock{}};  ///< The first is the default.
    Tracking tracking = Tracking::Left;
    bool originFollowsMedia = false;  ///< The printer counts from the edge of the media, not of the head.
    Measurement maxPrintWidth = Measurement::FromMillimeters(104);
    Measurement paperLengthMin = Measurement::FromMillimeters(5);
    Measurement paperLengthMax = Measurement::FromMillimeters(2000);
    Measurement variableBottomMarginMin;
    bool stockDefinesResolution = false;
    bool preciseStockDimensions = false;
    bool stockLookup = false;
    std::int32_t cutIntervalMax = 9999;
    std::int32_t maxExtendedCopies = 99999999;

    // Fields. A relative anchor turns with its field, and a thickness of 0 is no limit.
    Anchor textAnchor = Anchor::TopLeft;
    /// Read only by a text field's `GetBounds`: `AdjustPos` puts a run at the anchor of its own cell either way, and
    /// with false the bounds read that as the corner of what the turned run covers, and are empty at a baseline.
    bool textRelative = true;
    Anchor barcodeAnchor = Anchor::TopLeft;
    bool barcodeRelative = false;
    Anchor lineAnchor = Anchor::TopLeft;
    ThicknessAnchor lineThicknessAnchor = ThicknessAnchor::Inside;
    std::int32_t maxLineThickness = 0;
    Anchor boxAnchor = Anchor::TopLeft;
    ThicknessAnchor boxThicknessAnchor = ThicknessAnchor::Inside;
    std::int32_t maxBoxThickness = 0;
    bool canFillBox = true;
    std::int32_t drawLineWhiteOnBlack = 0;
    bool drawsPaths = false;    ///< The module takes vector paths as they are.
    bool drawsBitmaps = false;  ///< The module takes images as they are.

    // Bar codes.
    bool dataMatrixMacro5 = false;
    bool dataMatrixMacro6 = false;
    bool qrFontFunc1 = false;
    std::vector<QDBarcodeXdimensionData> xDimensions;
    std::vector<QDBarcodeRatioData> ratios;

    // Colour and cards.
    std::vector<std::uint32_t> colors;  ///< Of a printer with a few fixed inks, as 0x00RRGGBB.
    bool rgb24 = false;
    bool uv24 = false;
    bool colorMatchingDisabled = false;
    bool overlay = false;
    bool inhibitorPanel = false;
    std::vector<RibbonDescription> ribbons;  ///< The first is the default.
    OString contactEncoder;                  ///< The smart-card encoders that the model comes with.
    OString contactlessEncoder;

    // Passthrough in text.
    OString passthroughStart = "${";
    OString passthroughEnd = "}$";

    /// Its `prefix` makes the face names under which the fonts are found.
    FontCatalog fonts;
    bool useDataCache = false;  ///< The font list is built once for all models of the printer.

    // What applications are told.
    QDCapabilitiesData capabilities;
    QDDriverInfo driverInfo;
    QDManufacturerInfo manufacturerInfo;
    QDClockCapabilities clockCapabilities;
    QDTemplateCapabilities templateCapabilities;
    QDRFIDCapabilities rfidCapabilities;
    QDMagStripeCapabilities magStripeCapabilities;
};

}  // namespace vornask
