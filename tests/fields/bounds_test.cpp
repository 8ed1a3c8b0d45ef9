/*
 * Checks the rectangles that boxes, lines and a bounds generator report, with both edges
 * inclusive, so 50 dots from 100 end at 149. Generator tests call it directly with one fixed field
 * size. Line and box tests build a record, tie it to a printer model made for that one call, and
 * compare the bounds, since the model decides where the thickness goes. Two further tests read end
 * points and shapes from records without any printer.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "vornask/fields/field_bounds_generator.h"
#include "vornask/fields/prtfield_box.h"
#include "vornask/fields/prtfield_line.h"

#include "support/recording_device.h"

namespace vornask {
namespace {

// Field is named by the caller and Record is deduced. The rectangle is returned by value, so
// nothing refers to the local printer afterwards.
template <class Field, class Record>
ORect BoundsOn(const PrinterDescription& model, const Record& record) {
    test::TestPrinter printer(model);
    return Field(record, printer.device.GetCurrentSideFieldCollection()).GetBounds();
}

/// A field of 50 x 20 dots with a descent of 5, anchored at (100, 200).
ORect Generate(int rotation, Anchor anchor, bool relative) {
    FieldBoundsGeneratorES generator;
    // The descent matters only for the baseline anchors: the bottom edge is then 200 + 5 = 205,
    // against 200 for the bottom anchors.
    generator.SetDescent(5);
    return generator.GetBounds(100, 200, 50, 20, rotation, anchor, relative);
}

TEST(BoundsGenerator, ARelativeFieldTurnsAboutItsAnchor) {
    const std::pair<Anchor, ORect> upright[] = {
        {Anchor::TopLeft, {100, 200, 149, 219}},      {Anchor::TopRight, {51, 200, 100, 219}},
        {Anchor::BottomLeft, {100, 181, 149, 200}},   {Anchor::BottomRight, {51, 181, 100, 200}},
        {Anchor::BaselineLeft, {100, 186, 149, 205}}, {Anchor::BaselineRight, {51, 186, 100, 205}}};
    // Bound by value, because the loop turns its own copy of the rectangle.
    for (auto [anchor, rect] : upright) {
        for (int rotation = 0; rotation < 4; ++rotation) {
            EXPECT_EQ(Generate(rotation, anchor, true), rect) << static_cast<int>(anchor) << " turned " << rotation;
            // A quarter turn counter-clockwise about (100, 200).
            rect = {rect.top - 100, 300 - rect.right, rect.bottom - 100, 300 - rect.left};
        }
    }
}

TEST(BoundsGenerator, AFixedAnchorIsACornerOnThePage) {
    // Here the anchor names a corner of the turned rectangle, so the field grows down to 249. The
    // relative form with the same arguments grows up to 151.
    EXPECT_EQ(Generate(1, Anchor::TopLeft, false), ORect({100, 200, 119, 249}));
    EXPECT_EQ(Generate(2, Anchor::TopRight, false), ORect({51, 200, 100, 219}));
    EXPECT_EQ(Generate(3, Anchor::BottomLeft, false), ORect({100, 151, 119, 200}));
    EXPECT_EQ(Generate(1, Anchor::BottomRight, false), ORect({81, 151, 100, 200}));
}

TEST(BoundsGenerator, WhatHasNoMeaningHasNoBounds) {
    // Covered are a baseline without the relative mode, anchors beyond either end of the
    // enumeration, and rotations outside 0 to 3.
    for (const ORect& rect : {Generate(0, Anchor::BaselineLeft, false), Generate(0, Anchor{6}, true),
                              Generate(0, Anchor{-1}, true), Generate(4, {}, true), Generate(-1, {}, false)}) {
        EXPECT_EQ(rect, ORect());
    }
}

TEST(LineField, BoundsFollowTheAnchors) {
    const PrinterDescription centred = {.lineThicknessAnchor = ThicknessAnchor::Center};
    const QDLineData level = {.X = 10, .Y = 20, .Length = 100, .Thickness = 4};
    const QDLineData upright = {.X = 10, .Y = 20, .Length = 100, .Thickness = 4, .Vertical = 1};
    // A thickness of 4 centred on 20 covers 18 to 21. Anchored at its right end, the level line
    // would start at 10 - 99 = -89 and is cut to 0. Zero length and thickness still cover one dot.
    // A diagonal sorts its end points and grows by half the thickness on each side: 10 - 3 = 7 and
    // 50 + 3 = 53.
    const std::tuple<PrinterDescription, QDLineData, ORect> cases[] = {
        {centred, level, {10, 18, 109, 21}},
        {centred, upright, {8, 20, 11, 119}},
        {{}, upright, {10, 20, 13, 119}},
        {{.lineAnchor = Anchor::BottomRight}, level, {0, 17, 10, 20}},
        {{}, {.X = 10, .Y = 20}, {10, 20, 10, 20}},
        {{}, {.X = 50, .Y = 60, .Thickness = 6, .Diagonal = 1, .X2 = 10, .Y2 = 20}, {7, 17, 53, 63}},
        {{}, {.X = 1, .Y = 1, .Thickness = 10, .Diagonal = 1, .X2 = 30, .Y2 = 40}, {0, 0, 35, 45}},
    };
    for (const auto& [model, line, bounds] : cases) EXPECT_EQ(BoundsOn<prtfield_line>(model, line), bounds);
}

TEST(LineField, EndsWhereItsKindSays) {
    const auto end = [](std::uint16_t vertical, std::uint16_t diagonal) {
        // The end is start plus length, -1 + 40000 = 39999, without the one that inclusive bounds
        // take off. With both flags set, diagonal wins over vertical.
        const prtfield_line line(
            {.X = -1, .Y = 2, .Length = 40000, .Vertical = vertical, .Diagonal = diagonal, .X2 = 7, .Y2 = -8}, nullptr);
        return OPoint{line.GetX2(), line.GetY2()};
    };
    EXPECT_EQ(end(0, 0), OPoint({39999, 2}));
    EXPECT_EQ(end(1, 0), OPoint({-1, 40002}));
    EXPECT_EQ(end(1, 1), OPoint({7, -8}));
}

TEST(BoxField, BoundsIncludeTheOutline) {
    const QDBoxData box = {.X = 5, .Y = 50, .Width = 40, .Height = 20, .Thickness = 9};
    // Centred, a thickness of 9 puts 4 dots before the box and 5 behind it: 5 - 4 = 1 and 44 + 5 =
    // 49. Outside, the left edge would be 5 - 9 = -4. It stops at 0 while the width of 40 + 2 * 9
    // = 58 is kept, so the right edge is 57.
    const std::pair<ThicknessAnchor, ORect> cases[] = {{ThicknessAnchor::Center, {1, 46, 49, 74}},
                                                       {ThicknessAnchor::Inside, {5, 50, 44, 69}},
                                                       {ThicknessAnchor::Outside, {0, 41, 57, 78}}};
    for (const auto& [anchor, bounds] : cases) {
        EXPECT_EQ(BoundsOn<prtfield_box>({.boxThicknessAnchor = anchor}, box), bounds);
    }
}

TEST(BoxField, ReadsItsShapeFromTheRadius) {
    // A radius of half the side, 15 of 30, makes a square box a circle too. The ellipse value is
    // no real radius: the answer is then a quarter of width plus height, 82 / 4 = 20.5, given as
    // 21.
    const auto shape = [](std::uint16_t height, std::uint16_t radius) {
        const prtfield_box box({.Width = 30, .Height = height, .Radius = radius}, nullptr);
        return std::string(box.IsRectangle() ? "rectangle " : "") + (box.IsRoundedRectangle() ? "rounded " : "") +
               (box.IsEllipse() ? "ellipse " : "") + (box.IsCircle() ? "circle " : "") +
               std::to_string(box.GetRadius());
    };
    EXPECT_EQ(shape(30, 0), "rectangle 0");
    EXPECT_EQ(shape(30, 14), "rectangle rounded 14");
    EXPECT_EQ(shape(30, 15), "rectangle rounded circle 15");
    EXPECT_EQ(shape(30, kEllipseRadius), "ellipse circle 15");
    EXPECT_EQ(shape(52, kEllipseRadius), "ellipse 21");
}

}  // namespace
}  // namespace vornask
