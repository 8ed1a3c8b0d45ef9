#include <set>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "vornask/fields/prtfield_text.h"

#include "support/recording_device.h"

namespace vornask::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Strokes = std::vector<std::string>;

/// What reached the module: "H x,y length/thickness", "V ...", "D x,y x2,y2/thickness" and "B x,y WxH/thickness".
Strokes StrokesOf(const RecordingDevice& device) {
    Strokes strokes;
    for (const QDLineData& line : device.lines) {
        OString text = line.Diagonal ? "D " : line.Vertical ? "V " : "H ";
        text << line.X << "," << line.Y << " ";
        line.Diagonal ? text << line.X2 << "," << line.Y2 : text << line.Length;
        strokes.push_back((text << "/" << line.Thickness).Narrow());
    }
    for (const QDBoxData& box : device.boxes) {
        OString text = "B ";
        text << box.X << "," << box.Y << " " << box.Width << "x" << box.Height << "/" << box.Thickness;
        if (box.Radius != 0) text << " r" << box.Radius;
        strokes.push_back(text.Narrow());
    }
    return strokes;
}

template <class Figure>
Strokes Draw(const PrinterDescription& description, const Figure& figure, int orientation = 0) {
    TestPrinter printer(description, {.orientation = orientation});
    printer.device.Render(figure);
    return StrokesOf(printer.device);
}

QDLineData Diagonal(std::int16_t x, std::int16_t y, std::int16_t x2, std::int16_t y2, std::uint16_t thickness = 1) {
    return {.X = x, .Y = y, .Thickness = thickness, .Diagonal = 1, .X2 = x2, .Y2 = y2};
}

TEST(Lines, AreNamedByTheModelsAnchors) {
    const QDLineData line = {.X = 10, .Y = 50, .Length = 100, .Thickness = 2};
    EXPECT_THAT(Draw({}, line), ElementsAre("H 10,49 100/2"));
    EXPECT_THAT(Draw({.lineThicknessAnchor = ThicknessAnchor::Center}, line), ElementsAre("H 10,50 100/2"));
    EXPECT_THAT(Draw({.lineAnchor = Anchor::BottomRight}, line), ElementsAre("H 109,50 100/2"));

    const QDLineData upright = {.X = 10, .Y = 50, .Length = 100, .Thickness = 4, .Vertical = 1};
    EXPECT_THAT(Draw({.lineAnchor = Anchor::BottomLeft}, upright), ElementsAre("V 8,149 100/4"));
    EXPECT_THAT(
        Draw({.coordinateSystem = CoordinateSystem::SW, .originFollowsMedia = true, .lineAnchor = Anchor::BottomLeft},
             upright),
        ElementsAre("V 11,149 100/4"));
}

TEST(Lines, FollowThePageRound) {
    const QDLineData line = {.X = 10, .Y = 50, .Length = 100, .Thickness = 2};
    EXPECT_THAT(Draw({}, line, 1), ElementsAre("V 49,1107 100/2"));
    EXPECT_THAT(Draw({}, line, 2), ElementsAre("H 701,1167 100/2"));
    EXPECT_THAT(Draw({}, line, 3), ElementsAre("V 761,10 100/2"));
    EXPECT_THAT(Draw({.tracking = Tracking::Right}, line), ElementsAre("H 29,49 100/2"));
}

TEST(Lines, AreCutIntoStrokesThatOverlapWhenMapped) {
    const QDLineData line = {.X = 10, .Y = 55, .Length = 100, .Thickness = 10};
    EXPECT_THAT(Draw({.maxLineThickness = 4}, line), ElementsAre("H 10,50 100/4", "H 10,54 100/4", "H 10,58 100/2"));
    EXPECT_THAT(Draw({.mapResolution = 203, .maxLineThickness = 4}, line),
                ElementsAre("H 10,50 100/4", "H 10,53 100/4", "H 10,56 100/4"));
    EXPECT_THAT(Draw({.maxLineThickness = 4}, Diagonal(1, 2, 30, 40, 6)),
                ElementsAre("D 1,2 30,40/4", "D 1,2 30,40/2"));
}

TEST(Lines, AreClippedToTheLabel) {
    EXPECT_THAT(Draw({}, QDLineData{.X = -50, .Y = 5, .Length = 100}), ElementsAre("H 0,5 50/1"));
    EXPECT_THAT(Draw({}, QDLineData{.X = -100, .Y = 5, .Length = 100}), IsEmpty());
    EXPECT_THAT(Draw({}, Diagonal(-10, 0, 30, 80)), ElementsAre("D 0,20 30,80/1"));
    EXPECT_THAT(Draw({}, Diagonal(5, -10, 5, 2000)), ElementsAre("D 5,0 5,1217/1"));
    EXPECT_THAT(Draw({}, Diagonal(-10, 7, 900, 7)), ElementsAre("D 0,7 811,7/1"));
    EXPECT_THAT(Draw({}, Diagonal(-5, 10, -5, 20)), IsEmpty());
    EXPECT_THAT(Draw({}, Diagonal(-20, 10, -10, 20)), IsEmpty());
    EXPECT_THAT(Draw({}, Diagonal(-20, 5, 5, -20)), IsEmpty());
}

TEST(Lines, WhiteIsInvertedBlackWhereThePrinterNeedsIt) {
    TestPrinter printer(
        {.colors = {kColorWhite, 0xFF0000}, .capabilities = {.LineCapabilities = LineCapability::WhiteOnBlack}},
        {.color = DMCOLOR_COLOR});
    printer.device.Render(QDLineData{.Length = 9, .Color = kColorWhite});
    printer.device.Render(QDLineData{.Length = 9, .Color = 0xE01010});
    using testing::Field;
    EXPECT_THAT(printer.device.lines,
                ElementsAre(Field(&QDLineData::Color, kColorBlack), Field(&QDLineData::Color, kColorInverse),
                            Field(&QDLineData::Color, 1u)));
}

TEST(Boxes, AreCutIntoStrokesByTheThicknessAnchor) {
    const QDBoxData box = {.X = 103, .Y = 103, .Width = 94, .Height = 44, .Thickness = 6, .Radius = 7};
    const auto strokes = [&](int anchor) {
        return Draw({.boxThicknessAnchor = static_cast<ThicknessAnchor>(anchor), .maxBoxThickness = 4}, box);
    };
    EXPECT_THAT(strokes(0), ElementsAre("B 102,102 97x47/4 r8", "B 105,105 91x41/2 r5"));
    EXPECT_THAT(strokes(1), ElementsAre("B 100,100 100x50/4 r10", "B 104,104 92x42/2 r6"));
    EXPECT_THAT(strokes(2), ElementsAre("B 103,103 94x44/4 r7", "B 105,105 90x40/2 r5"));
    EXPECT_THAT(strokes(7), ElementsAre("B 100,100 100x50/4 r10", "B 100,100 100x50/2 r10"));
    EXPECT_THAT(Draw({.boxAnchor = Anchor::BottomRight}, box, 1), ElementsAre("B 149,1116 50x100/6 r10"));
}

TEST(Boxes, StrokesStopWhenTheBoxIsFull) {
    const QDBoxData blot = {.X = 50, .Y = 50, .Width = 2, .Height = 2, .Thickness = 20};
    EXPECT_THAT(Draw({.maxBoxThickness = 8}, blot), ElementsAre("B 40,40 22x22/8", "B 48,48 6x6/8"));
}

QDBoxData FilledBox(int x, int y, int width, int height, int thickness) {
    return {.X = static_cast<std::int16_t>(x),
            .Y = static_cast<std::int16_t>(y),
            .Width = static_cast<std::uint16_t>(width),
            .Height = static_cast<std::uint16_t>(height),
            .Filled = 1,
            .Thickness = static_cast<std::uint16_t>(thickness)};
}

TEST(Boxes, BecomeLinesWhereABoxWillNotDo) {
    QDBoxData box = {.X = 700, .Y = 10, .Width = 200, .Height = 50, .Thickness = 2};
    EXPECT_THAT(Draw({}, box), ElementsAre("V 699,9 52/2", "H 700,9 112/2", "H 700,59 112/2"));
    box.Radius = kEllipseRadius;
    EXPECT_THAT(Draw({}, box), ElementsAre("B 699,9 202x52/2 r65535"));

    const QDBoxData filled = {.X = 10, .Y = 10, .Width = 100, .Height = 20, .Filled = 1, .Thickness = 2};
    EXPECT_THAT(Draw({.canFillBox = false}, filled), ElementsAre("H 9,9 102/22"));
    // A filled box that leaves the label is all ink up to its edge, not the outline of its sides.
    box = {.X = 700, .Y = 10, .Width = 200, .Height = 50, .Filled = 1, .Thickness = 2};
    EXPECT_THAT(Draw({}, box), ElementsAre("H 699,9 113/52"));
    EXPECT_THAT(Draw({}, FilledBox(20, -2, 10, 5, 1)), ElementsAre("H 20,0 11/4"));
    EXPECT_THAT(Draw({}, FilledBox(20, -5, 10, 5, 1)), ElementsAre("H 20,0 11/1"));
    EXPECT_THAT(Draw({}, FilledBox(809, 20, 5, 20, 3)), ElementsAre("V 808,19 23/4"));
    // Where no box can be filled, the line is built from the application's record, and reaches half its thickness
    // beyond each side.
    EXPECT_THAT(Draw({.canFillBox = false}, FilledBox(809, 20, 5, 20, 3)), ElementsAre("V 807,19 23/5"));
}

using Dots = std::set<std::pair<int, int>>;

void Ink(Dots& dots, const ORect& rect) {
    for (int y = rect.top; y <= rect.bottom; ++y) {
        for (int x = rect.left; x <= rect.right; ++x) dots.emplace(x, y);
    }
}

/// What a printer inks of what reached the module, where lines and filled boxes are named by their top left corner.
Dots InkedBy(const RecordingDevice& device) {
    Dots dots;
    for (const QDLineData& line : device.lines) {
        const int wide = (line.Vertical ? line.Thickness : line.Length) - 1;
        const int high = (line.Vertical ? line.Length : line.Thickness) - 1;
        Ink(dots, {line.X, line.Y, line.X + wide, line.Y + high});
    }
    for (const QDBoxData& box : device.boxes) Ink(dots, {box.X, box.Y, box.X + box.Width - 1, box.Y + box.Height - 1});
    return dots;
}

/// What a filled box covers of the label in the printer's frame: the dots it covers on the page, its thickness
/// centred on its edges, turned with the page, and one dot before the page's on each axis that runs against it when
/// the thickness is even; then each edge in the unit of the printer's commands, cut to the label, and moved along the
/// head (x, on these models) to where the media lies.
Dots CoveredBy(const prtdev& device, const QDBoxData& box) {
    const int t = box.Thickness;
    OPoint first = {box.X - t / 2, box.Y - t / 2};
    OPoint last = {first.x + box.Width - 1 + t, first.y + box.Height - 1 + t};
    device.TranslateCoordinates(first.x, first.y);
    device.TranslateCoordinates(last.x, last.y);
    const int before = t % 2 == 0 ? 1 : 0;
    const int left = std::min(first.x, last.x) - (first.x > last.x ? before : 0);
    const int top = std::min(first.y, last.y) - (first.y > last.y ? before : 0);
    const int right = left + std::abs(last.x - first.x);
    const int bottom = top + std::abs(last.y - first.y);

    const PrinterModel& model = *device.GetModel();
    const auto mapX = [&](int x) { return model.MapResolution(x, device.GetXResolution()); };
    const auto mapY = [&](int y) { return model.MapResolution(y, device.GetYResolution()); };
    const ORect label = device.GetStockMetrics()->GetPrinterRelativeClipRegion();
    const ORect cut = ORect{mapX(left), mapY(top), mapX(right), mapY(bottom)}.Intersection(
        {0, 0, mapX(label.right), mapY(label.bottom)});
    const int media = device.MediaAlignmentAdjust(0, model.GetMapResolution());
    Dots dots;
    Ink(dots, {cut.left + media, cut.top, cut.right + media, cut.bottom});
    return dots;
}

TEST(Boxes, FilledOnesInkWhatTheyCoverOfTheLabel) {
    const std::pair<int, int> sizes[] = {{10, 5}, {5, 20}, {1, 1}, {16, 16}};
    const PrinterDescription models[] = {{},
                                         {.xResolution = 300, .yResolution = 300, .mapResolution = 203},
                                         {.tracking = Tracking::Right},
                                         {.xResolution = 300,
                                          .yResolution = 300,
                                          .mapResolution = 203,
                                          .tracking = Tracking::Right,
                                          .maxLineThickness = 4}};
    int asBoxes = 0;
    int asLines = 0;
    for (const PrinterDescription& model : models) {
        for (int orientation = 0; orientation < 4; ++orientation) {
            TestPrinter printer(model, {.orientation = orientation});
            const ORect page = printer.device.GetStockMetrics()->GetWindowsRelativeClipRegion();
            // Across each edge of the page, from wholly off it to wholly on it.
            std::vector<int> xs, ys;
            for (const int before : {-25, -9, -5, -3, -2, -1, 0, 2}) {
                xs.push_back(before);
                ys.push_back(before);
            }
            for (const int after : {-2, 0, 1, 2, 3, 9, 20}) {
                xs.push_back(page.right + 1 - after);
                ys.push_back(page.bottom + 1 - after);
            }
            for (const auto& [width, height] : sizes) {
                for (int thickness = 1; thickness <= 3; ++thickness) {
                    for (const int x : xs) {
                        for (const int y : ys) {
                            const QDBoxData box = FilledBox(x, y, width, height, thickness);
                            printer.device.lines.clear();
                            printer.device.boxes.clear();
                            printer.device.Render(box);
                            asBoxes += printer.device.boxes.empty() ? 0 : 1;
                            asLines += printer.device.lines.empty() ? 0 : 1;
                            ASSERT_EQ(InkedBy(printer.device), CoveredBy(printer.device, box))
                                << "turns " << orientation << ", map " << model.mapResolution << ", box " << x << ","
                                << y << " " << width << "x" << height << "/" << thickness;
                        }
                    }
                }
            }
        }
    }
    // Both ways of drawing them were seen, many times over.
    EXPECT_GT(asBoxes, 1000);
    EXPECT_GT(asLines, 10000);
}

TEST(DeviceGraphics, TakeOverLargeFiguresWhenTheUserAsks) {
    TestPrinter off;
    EXPECT_FALSE(off.device.DeviceLine(10, 10, 100, 4, kColorBlack));
    EXPECT_FALSE(off.device.DeviceBox(10, 10, 100, 50, 4, kColorBlack));

    TestPrinter on({}, {.configuration = {.Options = ConfigOption::DeviceGraphics, .MinDeviceGraphicMicrons = 2540}});
    EXPECT_FALSE(on.device.DeviceLine(10, 10, 19, 19, kColorBlack));
    EXPECT_FALSE(on.device.DeviceLine(10, 10, 100, 4, kColorWhite));
    EXPECT_TRUE(on.device.DeviceLine(10, 10, 100, 4, kColorBlack));
    EXPECT_TRUE(on.device.DeviceBox(10, 10, 100, 50, 4, kColorBlack));
    EXPECT_THAT(StrokesOf(on.device), ElementsAre("H 10,10 100/4", "B 10,10 100x50/4"));
}

TEST(DeviceGraphics, AnUnderlineFollowsItsBitmapFont) {
    TestPrinter printer;
    TextData text;
    text.SetWidth(120);
    text.SetMetrics({.height = 30, .ascent = 24, .descent = 6});
    text.SetOriginalBounds({100, 100, 200, 130});
    text.SetAbsoluteOrigin({100, 100});
    printer.device.AddFieldToCurrentSide(std::make_unique<prtfield_text>(text, nullptr));

    EXPECT_TRUE(printer.device.DeviceLine(100, 125, 100, 1, kColorBlack));
    printer.device.Escape(EscapeCode::MarkLabelApplication, nullptr, nullptr);
    EXPECT_TRUE(printer.device.DeviceLine(100, 125, 100, 1, kColorBlack));
    EXPECT_TRUE(printer.device.DeviceLine(100, 112, 100, 1, kColorBlack));
    EXPECT_FALSE(printer.device.DeviceLine(100, 125, 100, 1, 0xFF0000));
    EXPECT_THAT(StrokesOf(printer.device), ElementsAre("H 100,125 100/1", "H 100,127 120/1", "H 100,114 120/1"));
}

}  // namespace
}  // namespace vornask::test
