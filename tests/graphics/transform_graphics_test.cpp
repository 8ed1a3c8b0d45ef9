/*
 * Checks where TransformGraphics puts a graphic for each system of axes, stock layout and media
 * tracking. Place runs a printer description through the four orientations and returns the
 * position for each, after checking that an SBITMAP and a Path_Image with the same margins agree.
 * Expected positions are written as a margin of the graphic plus or minus an offset, so they show
 * which page edge an axis counts from.
 */
#include "vornask/graphics/transform_graphics.h"

#include <array>

#include "support/recording_device.h"

namespace vornask::test {
namespace {

using enum CoordinateSystem;
using Positions = std::array<OPoint, 4>;

// The graphic's margins on the page.
constexpr int kL = 110, kT = 230, kR = 170, kB = 290;

// At 254 dots per inch a dot is 100 microns, so sizes convert without rounding.
Measurement Dots(int dots) { return Measurement::FromMicrons(dots * 100); }

/// A stock of 600 by 900 dots under a head of 800.
PrinterDescription Printer(CoordinateSystem system, Tracking tracking) {
    return {.xResolution = 254,
            .yResolution = 254,
            .coordinateSystem = system,
            .stocks = {{.width = Dots(600), .height = Dots(900)}},
            .tracking = tracking,
            .maxPrintWidth = Dots(800)};
}

/// With margins that make the printing offsets of the four orientations (5, 7), (13, 5), (11, 13) and (7, 11).
PrinterDescription WithMargins(CoordinateSystem system, Tracking tracking, bool sheet) {
    PrinterDescription printer = Printer(system, tracking);
    printer.stocks[0].margins = {Dots(5), Dots(7), Dots(11), Dots(13)};
    printer.stocks[0].sheet = sheet;
    return printer;
}

// Gives the bitmap the size of the whole page and sets the trims by hand. No rows are drawn, since
// placing uses only sizes, trims and orientation.
void FillPage(SBITMAP& bitmap, const prtdev& device) {
    const OSize page = device.GetStockMetrics()->GetPhysicalSize();
    bitmap.SetDimensions(page.cx, page.cy, 1);
    bitmap.SetTrims({kL, kR, kT, kB});
    bitmap.SetOrientation(device.GetOrientation());
}

/// Where the graphic goes in each orientation. A bitmap and an image must agree.
Positions Place(const PrinterDescription& description) {
    Positions positions;
    for (int orientation = 0; orientation < 4; ++orientation) {
        const TestPrinter printer(description, {.orientation = orientation});
        SBITMAP bitmap;
        FillPage(bitmap, printer.device);
        const TransformGraphics placed(printer.device, bitmap, 0);
        positions[orientation] = {placed.GetX(0), placed.GetY(0)};

        Path_Image image;
        // The right and bottom are counted from the page edges, which leaves the image the same
        // four margins as the bitmap: 600 - 110 - 170 = 320 wide and 900 - 230 - 290 = 380 high.
        image.SetDestRect({kL, kT, bitmap.GetWidth() - kR, bitmap.GetHeight() - kB});
        const TransformGraphics placedImage(printer.device, &image, 0);
        EXPECT_EQ((OPoint{placedImage.GetX(0), placedImage.GetY(0)}), positions[orientation]);
    }
    return positions;
}

// The liner shifts the side margins of 5 and 11: counted from the left they give 5 - 3 = 2 and 11
// + 3 = 14, from the right 5 + 3 = 8 and 11 - 3 = 8. The margins of 7 and 13 do not enter these
// positions.
TEST(TransformGraphics, PlacesByTheAxes) {
    // The media runs along the end of the head that is counted from, and its liner takes 3 dots.
    const std::tuple<CoordinateSystem, Tracking, Positions> cases[] = {
        {ES, Tracking::Left, {{{kL + 2, kT}, {kT + 2, kR}, {kR - 14, kB}, {kB - 14, kL}}}},
        {EN, Tracking::Left, {{{kL + 2, kB}, {kT + 2, kL}, {kR - 14, kT}, {kB - 14, kR}}}},
        {NE, Tracking::Left, {{{kB, kL + 2}, {kL, kT + 2}, {kT, kR - 14}, {kR, kB - 14}}}},
        {SW, Tracking::Right, {{{kT, kR - 8}, {kR, kB - 8}, {kB, kL + 8}, {kL, kT + 8}}}},
        {WN, Tracking::Right, {{{kR - 8, kB}, {kB - 8, kL}, {kL + 8, kT}, {kT + 8, kR}}}},
        {WS, Tracking::Right, {{{kR - 8, kT}, {kB - 8, kR}, {kL + 8, kB}, {kT + 8, kL}}}},
    };
    for (const auto& [system, tracking, expected] : cases) {
        PrinterDescription printer = WithMargins(system, tracking, true);
        printer.kind = PrinterKind::ThermalCard;
        printer.stocks[0].unprintableWidth = Dots(3);
        EXPECT_EQ(Place(printer), expected) << static_cast<int>(system);
    }
}

TEST(TransformGraphics, PlacesOnRollsWithMarginsAndOnSheets) {
    // On a roll the margins apply along both axes, so 7 and 13 appear too.
    EXPECT_EQ(Place(WithMargins(ES, Tracking::Left, false)),
              (Positions{{{kL + 5, kT + 7}, {kT + 5, kR - 13}, {kR - 11, kB - 13}, {kB - 11, kL + 7}}}));
    EXPECT_EQ(Place(WithMargins(WN, Tracking::Left, false)),
              (Positions{{{kR + 95, kB - 7}, {kB + 95, kL + 13}, {kL + 111, kT + 13}, {kT + 111, kR - 7}}}));
    EXPECT_EQ(Place(WithMargins(WS, Tracking::Left, false)),
              (Positions{{{kR - 5, kT + 7}, {kB - 5, kR - 13}, {kL + 11, kB - 13}, {kT + 11, kL + 7}}}));
    // Centred media leaves (800 - 600) / 2 = 100 dots of the head free on either side, less the
    // margin of 5.
    EXPECT_EQ(Place(WithMargins(WS, Tracking::Center, false))[0].x, kR + 95);

    PrinterDescription overhanging = WithMargins(WN, Tracking::Left, false);
    overhanging.stocks[0].margins.left = Dots(400);
    // 170 + 100 - 400 is below zero, and the position stops at 0.
    EXPECT_EQ(Place(overhanging)[0].x, 0);

    PrinterDescription sheets = WithMargins(WN, Tracking::Center, true);
    sheets.stocks[0].originX = Dots(1);
    sheets.stocks[0].originY = Dots(2);
    // The 100 free dots of the head do not enter here. In the third orientation only the origin of
    // 1 and 2 dots is left, as kL - 1 and kT - 2.
    EXPECT_EQ(Place(sheets), (Positions{{{kR - 15, kB - 18}, {kB - 10, kL - 1}, {kL - 1, kT - 2}, {kT - 2, kR - 11}}}));
}

TEST(TransformGraphics, AllowsForTheTrackingOfTheMedia) {
    // The head has 200 dots more than the media. All of them count when the media lies at the end
    // away from the origin, as for ES tracked right and SW tracked left, and half when it is
    // centred.
    EXPECT_EQ(Place(Printer(ES, Tracking::Right))[1], (OPoint{kT + 200, kR}));
    EXPECT_EQ(Place(Printer(NE, Tracking::Center))[0], (OPoint{kB, kL + 100}));
    EXPECT_EQ(Place(Printer(SW, Tracking::Left))[0], (OPoint{kT, kR + 200}));

    PrinterDescription following = WithMargins(ES, Tracking::Center, true);
    following.originFollowsMedia = true;
    // An origin that follows the media drops the 100 dots of centring. What remains is nothing on
    // one side and both side margins, 5 + 11 = 16, on the other; WS swaps the orientations that
    // get them.
    EXPECT_EQ(Place(following), (Positions{{{kL, kT}, {kT, kR}, {kR - 16, kB}, {kB - 16, kL}}}));
    following.coordinateSystem = WS;
    EXPECT_EQ(Place(following), (Positions{{{kR - 16, kT}, {kB - 16, kR}, {kL, kB}, {kT, kL}}}));
}

TEST(TransformGraphics, NamesTheCornerThatATurnedCommandStartsFrom) {
    PrinterDescription description = Printer(EN, Tracking::Left);
    description.stocks[0].userOffsetX = Dots(4);
    const TestPrinter printer(description);
    SBITMAP bitmap;
    FillPage(bitmap, printer.device);
    const TransformGraphics placed(printer.device, bitmap, RotationFlag::Anticlockwise);
    // The quarter turn swaps the sides: 380 wide and 320 high.
    const OSize size{900 - kT - kB, 600 - kL - kR};
    EXPECT_EQ((OSize{placed.GetGraphicWidth(), placed.GetGraphicHeight()}), size);
    // Corners are in units of the turned size. With flag 2 the command starts from the far corner,
    // at 110 + 4 + 380 = 494 and 290 + 320 = 610.
    for (const auto& [flags, corner] : {std::pair{0, OPoint{}}, {1, {0, 1}}, {2, {1, 1}}, {4, {1, 0}}}) {
        EXPECT_EQ(placed.GetX(flags), kL + 4 + corner.x * size.cx);
        EXPECT_EQ(placed.GetY(flags), kB + corner.y * size.cy);
    }

    // A null image still gives an object that can be queried; test IsValid first, because a
    // position of 0 is also a valid one.
    const TransformGraphics nothing(printer.device, nullptr, 0);
    EXPECT_FALSE(nothing.IsValid());
    EXPECT_EQ(nothing.GetX(0), 0);
    EXPECT_EQ(nothing.GetGraphicByteWidth(), -1);
}

}  // namespace
}  // namespace vornask::test
