/*
 * Checks the page geometry, colours and card panels that a device works out from a printer
 * description and the settings of a job. The tests build a TestPrinter from those two inputs and
 * query the device, its spooler and its stream, mostly without printing anything. Expected sizes
 * are in dots unless a name says microns, and the tables run the same queries over several
 * orientations, trackings or paper sizes.
 */
#include <gtest/gtest.h>

#include "vornask/core/color_settings.h"
#include "vornask/device/spooler_interface_gdi.h"

#include "support/recording_device.h"

namespace vornask::test {
namespace {

Measurement Mm(double millimeters) { return Measurement::FromMillimeters(millimeters); }

/// At 254 dots per inch a dot is a tenth of a millimetre.
PrinterDescription WithMargins(Tracking tracking) {
    const Stock stock = {.width = Mm(80), .height = Mm(50), .margins = {Mm(1), Mm(2), Mm(3), Mm(4)}};
    return {.xResolution = 254, .yResolution = 254, .stocks = {stock}, .tracking = tracking, .maxPrintWidth = Mm(100)};
}

// The sum wraps at four quarter turns, and a flip adds two: 3 + 2 = 5 gives 1. The last row
// reaches the same 1 through an adjustment of 2.
TEST(Page, OrientationAddsUpTheDevModeTheHalfTurnAndTheModel) {
    const struct {
        int chosen, adjustment;
        bool flips;
        int expected;
    } cases[] = {{3, 0, false, 3}, {3, 0, true, 1}, {0, 3, false, 3}, {1, 1, false, 2}, {3, 2, false, 1}};
    for (const auto& [chosen, adjustment, flips, expected] : cases) {
        TestPrinter printer({.orientationAdjustment = adjustment, .canFlip180 = flips}, {.orientation = chosen});
        EXPECT_EQ(printer.device.GetOrientation(), expected);
    }
}

// Stock 301 is 20 x 10 mm, 200 x 100 dots. The numbers 0 and 302 name no stock and fall back to
// the first, 400 x 600. A custom size replaces the stock's when both width and length are given,
// in tenths of a millimetre; a width alone is ignored.
TEST(Page, ThePaperSizeNamesAStockAndAnyOtherTakesTheFirst) {
    const PrinterDescription description = {
        .xResolution = 254,
        .yResolution = 254,
        .stocks = {{.id = 300, .width = Mm(40), .height = Mm(60)}, {.id = 301, .width = Mm(20), .height = Mm(10)}}};
    const struct {
        JobSettings job;
        OSize expected;
    } cases[] = {{{.paperSize = 301}, {200, 100}},
                 {{.paperSize = 0}, {400, 600}},
                 {{.paperSize = 302}, {400, 600}},
                 {{.paperSize = 301, .paperWidth = 500, .paperLength = 300}, {500, 300}},
                 {{.paperSize = 301, .paperWidth = 500}, {200, 100}}};
    for (const auto& [job, expected] : cases) {
        EXPECT_EQ(TestPrinter(description, job).device.GetPhysicalSize(), expected) << job.paperSize;
    }
}

// The head is 1000 dots wide and the stock 800, which leaves 200. Right tracking puts all of it
// before the stock, plus the left margin: 200 + 10 = 210. Left tracking counts from the other
// side: 200 + 30 = 230. Centring halves it: 100 + 10 and 100 + 30. The width drops the margin on
// the tracked side, as in 80 - 1 = 79 mm, or both margins when centred.
TEST(Page, TheStockLiesUnderTheHeadAlikeInEveryOrientation) {
    const struct {
        Tracking tracking;
        int offset, offsetAlt, widthMicrons;
    } cases[] = {
        {Tracking::Right, 210, 0, 79000}, {Tracking::Left, 0, 230, 77000}, {Tracking::Center, 110, 130, 76000}};
    for (const auto& [tracking, offset, offsetAlt, widthMicrons] : cases) {
        for (int orientation = 0; orientation < 4; ++orientation) {
            TestPrinter printer(WithMargins(tracking), {.orientation = orientation});
            const prtdev& device = printer.device;
            EXPECT_EQ(device.GetMediaTrackingOffset(), offset) << orientation;
            EXPECT_EQ(device.GetMediaTrackingOffsetAlt(), offsetAlt) << orientation;
            // The offset is scaled to the resolution passed in. 127 is half of 254, so 210 becomes
            // 105 and the result is 110.
            EXPECT_EQ(device.MediaAlignmentAdjust(5, 127), 5 + offset / 2);
            EXPECT_EQ(device.GetPrinterPageWidthMicrons(), widthMicrons) << orientation;
            EXPECT_EQ(device.GetPhysicalPageWidth(), 800);
            EXPECT_EQ(device.GetPhysicalPageHeight(), 500);
            EXPECT_EQ(printer.stream.GetSpooler()->GetPrintableWidth(), 760);
            EXPECT_EQ(printer.stream.GetPageHeight(), 440);
            // This width follows the page and takes the printable height on a quarter turn. The
            // physical sizes and the spooler's width above stay with the stock.
            EXPECT_EQ(device.GetPrintableWidth(), orientation % 2 == 0 ? 760 : 440);
        }
    }
}

TEST(Page, ThePrintersWidthIsLimitedAndRoundedUp) {
    const Stock stock = {.width = Mm(104), .margins = {.left = Mm(2)}};
    // 104 mm less the left margin is 102 mm, or 815.2 dots at 203 dots per inch, which rounds up
    // to 816. Rounding down would cut off the last column.
    EXPECT_EQ(TestPrinter({.stocks = {stock}, .tracking = Tracking::Right}).device.GetPrinterPageWidth(), 816);
    EXPECT_EQ(TestPrinter({.stocks = {stock}, .maxPrintWidth = Mm(50)}).device.GetPrinterPageWidthMicrons(), 50000);
}

// Without a rectangle the whole label counts, its last dots included. Otherwise the room across
// the text is one and a half times each argument: 10 gives 15 above and 20 gives 30 below, and the
// two sides change places at 180 degrees. Horizontally one more dot is added on both sides, so 90
// degrees gives 100 - 15 - 1 = 84. At 270 the left edge would be negative and stops at 0.
TEST(Page, ATextsClipRectangleHasRoomAcrossTheText) {
    TestPrinter printer;
    const RECT rect = {100, 100, 200, 200};
    EXPECT_EQ(printer.device.GetAdjustedClipRect(nullptr, 10, 20, 0), (ORect{0, 0, 811, 1217}));
    EXPECT_EQ(printer.device.GetAdjustedClipRect(&rect, 10, 20, 0), (ORect{99, 85, 201, 230}));
    EXPECT_EQ(printer.device.GetAdjustedClipRect(&rect, 10, 20, 90), (ORect{84, 100, 231, 200}));
    EXPECT_EQ(printer.device.GetAdjustedClipRect(&rect, 10, 20, 180), (ORect{99, 70, 201, 215}));
    EXPECT_EQ(printer.device.GetAdjustedClipRect(&rect, 10, 100, 270), (ORect{0, 100, 216, 200}));
}

// The three printers share one description that is capable of 24 bits, so it is the job that
// decides. Without colour, index 1 is white; with it, index 1 is the palette's second entry. In 24
// bits the value is a colour itself, and its red and blue bytes change places.
TEST(Colors, ComeFromThePaletteUnlessTheJobHas24Bits) {
    const PrinterDescription inks = {.colors = {0x000000, 0xFF0000, 0xFFFFFF}, .rgb24 = true};
    TestPrinter mono(inks);
    EXPECT_EQ(mono.device.GetRGB(1), kColorWhite);
    TestPrinter fixed(inks, {.color = DMCOLOR_COLOR});
    EXPECT_EQ(fixed.device.GetRGB(1), 0xFF0000u);
    EXPECT_EQ(fixed.device.GetColorMode(), ColorMode::FixedColors);
    TestPrinter full(inks, {.color = DMCOLOR_COLOR, .configuration = {.ColorOptions = ColorOption::RGB24}});
    EXPECT_EQ(full.device.GetRGB(0x123456), 0x563412u);
}

TEST(Cards, EachSideHasItsOwnPanelsAndLayers) {
    // The two sides differ on purpose, so a panel mask read from the wrong side would not match.
    const RibbonDescription ribbon = {
        .monochrome = false, .front = {.overlay = true}, .back = {.color = true, .blackResin = false, .uv = true}};
    const PrinterDescription card = {.kind = PrinterKind::ThermalCard, .overlay = true, .ribbons = {ribbon}};
    EXPECT_TRUE(TestPrinter(card).device.AllowDeviceFonts());
    EXPECT_EQ(TestPrinter().device.GetMediaProperties()->FrontPanels, 0u);

    TestPrinter printer(card, {.orientation = 1, .duplex = DMDUP_VERTICAL});
    prtdev& device = printer.device;
    EXPECT_FALSE(device.AllowDeviceFonts());
    EXPECT_EQ(device.GetMediaProperties()->FrontPanels, 0x07u);
    EXPECT_EQ(device.GetMediaProperties()->BackPanels, 0x09u);
    // The area is 4 x 6 inches in tenths of a millimetre, and the job's quarter turn does not swap
    // its sides.
    EXPECT_EQ(device.GetCardCoverageSettings()->GetCoveredArea(), (ORect{0, 0, 1016, 1524}));
    EXPECT_EQ(device.GetLayerIndex(), 2);

    // The side must be turned first, because SetLayerIndex claims the layer for the current side.
    // Layer 3 is then the application's on the back but not on the front, and InitDoc drops the
    // claim.
    device.TogglePrintingSide();
    device.SetLayerIndex(3);
    EXPECT_TRUE(device.HasUvPanel());
    EXPECT_TRUE(device.IsApplicationRendered(3));
    EXPECT_FALSE(device.IsLayerControlledByApplication(kFrontSide, 3));
    device.InitDoc();
    EXPECT_FALSE(device.IsLayerControlledByApplication(kBackSide, 3));
}

}  // namespace
}  // namespace vornask::test
