/*
 * Checks SBITMAP and the scanline readers against the pictures of pictures.h. A typical test fills
 * the source planes, sets orientation or mirroring, lets ScanSize measure the blank margins and
 * then calls Process, which builds a trimmed and turned copy with ink as 1. ExpectProcessed
 * compares that copy with the model. The order matters: Process cuts only margins that are already
 * known, and it gives up the source rows, so scans and settings come before it.
 */
#include "vornask/graphics/sbitmap.h"

#include <memory>

#include "vornask/graphics/scanlines.h"

#include "graphics/pictures.h"

namespace vornask::test {
namespace {

// Scan rectangles include their right and bottom edges, unlike the crop rectangles of Path_Image.
ORect Whole(const SBITMAP& bitmap) { return {0, 0, bitmap.GetWidth() - 1, bitmap.GetHeight() - 1}; }

/// Compares whole rows, whose spare bits must be blank.
void ExpectProcessed(const SBITMAP& bitmap, const Picture& expected, int plane = 0) {
    ASSERT_EQ(bitmap.GetProcessedWidth(), WidthOf(expected));
    const int bits = bitmap.GetProcessedByteWidth() * 8;
    // A processed row may have fewer bytes than its width needs when the rest is paper: 13 pixels
    // in 1 byte leave columns 8 to 12, which count as paper here. Bits past the width are compared
    // too.
    const Picture rows = Draw(std::max(bits, WidthOf(expected)), bitmap.GetProcessedHeight(),
                              [&](int x, int y) { return x < bits && BitAt(bitmap.ProcessedScanline(y, plane), x); });
    EXPECT_TRUE(rows == Framed(expected, {.right = WidthOf(rows) - WidthOf(expected)}));
}

TEST(SBitmap, TrimsTurnsAndMirrorsLikeTheModel) {
    const std::pair<OSize, Trims> cases[] = {
        {{1, 1}, {}},
        {{1, 1}, {9, 0, 1, 0}},
        {{7, 9}, {3, 2, 0, 4}},
        {{64, 64}, {}},
        {{63, 65}, {1, 0, 2, 0}},
        {{65, 130}, {70, 67, 3, 1}},
        {{129, 17}, {8, 7, 0, 66}},
        {{256, 3}, {}},
        {{257, 3}, {7, 0, 0, 0}},
        {{403, 5}, {13, 130, 1, 2}},
    };
    for (const auto& [size, margins] : cases) {
        const Picture noise = Noise(size.cx, size.cy);
        // The second plane repeats each noise row, so a mix-up of planes shows. The first has ink
        // in its four corners, which makes the margins of both planes together exactly those
        // given.
        const Picture planes[] = {noise, Draw(size.cx, size.cy, [&](int x, int y) { return noise[y / 2][x]; })};
        for (int variant = 0; variant < 8; ++variant) {
            SCOPED_TRACE(testing::PrintToString(size) + " variant " + std::to_string(variant));
            // Variants 0 to 3 are the four turns and 4 to 7 the same turns mirrored. The mirroring
            // comes after the turn.
            const int turns = variant % 4;
            const bool mirror = variant >= 4;
            SBITMAP bitmap;
            Fill(bitmap, {Framed(planes[0], margins), Framed(planes[1], margins)});
            bitmap.SetOrientation(turns);
            bitmap.SetMirrored(mirror);
            ASSERT_TRUE(bitmap.ScanSize(Whole(bitmap), SBITMAP::kAllPlanes));
            // Trims are measured on the source, before any turn.
            ASSERT_EQ(bitmap.GetTrims(), margins);
            ASSERT_TRUE(bitmap.Process());
            // Process has released the source rows.
            EXPECT_EQ(bitmap.Scanline(0, 0), nullptr);
            for (const int plane : {0, 1}) {
                const Picture turned = Turned(planes[plane], turns);
                ExpectProcessed(bitmap, mirror ? Mirrored(turned) : turned, plane);
            }
        }
    }
}

TEST(SBitmap, ScansOnePlaneOrAllInsideARectangle) {
    SBITMAP bitmap;
    // Both planes are 100 by 10 with a single dot, at (9, 1) and at (80, 6).
    Fill(bitmap, {Framed({{1}}, {9, 90, 1, 8}), Framed({{1}}, {80, 19, 6, 3})});
    // Plane 2 does not exist and, like -1, means both planes, so each side takes the smaller
    // margin: 9, 19, 1, 3. The rectangle from column 10 misses the first dot, and the one ending
    // at 79 misses the second. Trims are still counted from the edges of the bitmap, not of the
    // rectangle.
    const std::tuple<ORect, int, Trims> cases[] = {
        {Whole(bitmap), 0, {9, 90, 1, 8}},
        {Whole(bitmap), 1, {80, 19, 6, 3}},
        {Whole(bitmap), 2, {9, 19, 1, 3}},
        {{10, 0, 80, 6}, -1, {80, 19, 6, 3}},
        {{INT32_MIN, INT32_MIN, 79, INT32_MAX}, -1, {9, 90, 1, 8}},
    };
    for (const auto& [rect, plane, trims] : cases) {
        EXPECT_TRUE(bitmap.ScanSize(rect, plane));
        EXPECT_EQ(bitmap.GetTrims(), trims);
    }
    EXPECT_FALSE(bitmap.ScanSize({INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}, -1));

    bitmap.SetTrims({50, 50, 0, 0});
    // Row 6 has ink in plane 1 alone. Column 81 is blank in both planes, while column 80 has its
    // dot in row 6, the last one the rectangle includes.
    EXPECT_FALSE(bitmap.ScanRow(6, Whole(bitmap), 0));
    EXPECT_TRUE(bitmap.ScanRow(6, {0, 0, 89, 9}, 1));
    EXPECT_FALSE(bitmap.ScanColumn(81, Whole(bitmap), -1));
    EXPECT_TRUE(bitmap.ScanColumn(80, {0, 2, 99, 6}, -1));
    EXPECT_EQ(bitmap.GetTrims(), (Trims{50, 9, 6, 0}));
}

TEST(SBitmap, BlankGivesAnEmptyCopyAndImpossibleSizesNone) {
    SBITMAP bitmap;
    ASSERT_TRUE(bitmap.SetDimensions(20, 5, 1));
    // False means that no ink was found. Process still succeeds after it, with a copy of 0 by 0.
    EXPECT_FALSE(bitmap.ScanSize(Whole(bitmap), 0));
    EXPECT_TRUE(bitmap.Process());
    EXPECT_EQ((OSize{bitmap.GetProcessedWidth(), bitmap.GetProcessedHeight()}), OSize{});

    const int impossible[][3] = {{-1, 1, 1}, {1, -1, 1},        {1, 1, 0},
                                 {1, 1, 5},  {INT32_MAX, 1, 1}, {1 << 20, 1 << 20, 1}};
    for (const auto& [width, height, planes] : impossible) {
        EXPECT_FALSE(bitmap.SetDimensions(width, height, planes));
        // A refused size leaves nothing to process, even though the bitmap had valid dimensions
        // before.
        EXPECT_FALSE(bitmap.Process());
    }
}

TEST(SBitmap, TransformTurnsOnceForTheAxesAndFlags) {
    using enum CoordinateSystem;
    const Picture picture = Noise(11, 5);
    // Turns are totals that include the orientation of 1. The flagged cases agree with bits that
    // add up modulo 4, where 1 adds one turn, 2 adds two and 4 adds three: ES with 7 gives 1 + 1 +
    // 2 + 3 = 7, which is 3.
    const std::tuple<CoordinateSystem, int, int> cases[] = {{ES, 0, 1}, {SW, 0, 2}, {EN, 0, 1}, {WN, 0, 3}, {NE, 0, 0},
                                                            {WS, 0, 1}, {ES, 7, 3}, {ES, 6, 2}, {SW, 4, 1}};
    for (const auto& [system, flags, turns] : cases) {
        SBITMAP bitmap;
        Fill(bitmap, {picture});
        bitmap.SetOrientation(1);
        ASSERT_TRUE(bitmap.Transform(system, flags, {}));
        // A repeated Transform must have no effect. The stored orientation also stays 1, as the
        // extra turn is kept apart from it.
        ASSERT_TRUE(bitmap.Transform(SW, 0, {}));
        EXPECT_EQ(bitmap.GetOrientation(), 1);
        // WS runs its axes with the other handedness, so it needs a reflection besides the turn.
        ExpectProcessed(bitmap, system == WS ? Mirrored(Turned(picture, turns)) : Turned(picture, turns));
    }
}

TEST(SBitmap, TransformMovesTheTrimsWithoutWrapping) {
    SBITMAP bitmap;
    Fill(bitmap, {Framed(Noise(11, 5), {1, 2, 3, 4})});
    bitmap.ScanSize(Whole(bitmap), 0);
    bitmap.Transform(CoordinateSystem::SW, 0, {-3, 6});
    // The origin moves the left margin to 1 - 3 = -2, the right to 2 + 3 = 5 and the top to 3 + 6
    // = 9. The bottom would be 4 - 6 and stops at 0.
    EXPECT_EQ(bitmap.GetTrims(), (Trims{-2, 5, 9, 0}));
    // One anticlockwise turn makes the top margin the left one, the right the top, the bottom the
    // right and the left the bottom.
    EXPECT_EQ(bitmap.GetProcessedTrims(), (Trims{9, 0, 5, -2}));
}

TEST(SBitmap, AlignsToAByteAndGrowsOnlyForInk) {
    // The shift is 5 bits. 67 + 5 = 72 still fits in 9 bytes, 68 + 5 = 73 needs a tenth, and a
    // lone dot moves to bit 5, so its row stays at 1 byte although the width becomes 13.
    const std::tuple<Picture, int> cases[] = {{Noise(67, 3), 9}, {Noise(68, 3), 10}, {Framed({{1}}, {.right = 7}), 1}};
    for (const auto& [picture, byteWidth] : cases) {
        SBITMAP bitmap;
        Fill(bitmap, {picture});
        bitmap.Process();
        EXPECT_EQ(bitmap.AlignX_ByteBoundary(-3), 0);
        EXPECT_EQ(bitmap.AlignX_ByteBoundary(16), 16);
        // Returns the byte boundary below x and moves the ink right by the remaining 5, so the
        // dots land where they would have. The two calls before it must move nothing.
        EXPECT_EQ(bitmap.AlignX_ByteBoundary(13), 8);
        EXPECT_EQ(bitmap.GetProcessedByteWidth(), byteWidth);
        ExpectProcessed(bitmap, Framed(picture, {.left = 5}));
    }
    SBITMAP colored;
    colored.SetDimensions(8, 1, 2);
    EXPECT_EQ(colored.AlignX_ByteBoundary(13), 13);
}

TEST(SBitmap, PadsToTheOrigin) {
    const Picture picture = Noise(70, 4);
    SBITMAP bitmap;
    Fill(bitmap, {Framed(picture, {40, 30, 2, 2})});
    bitmap.ScanSize(Whole(bitmap), 0);
    bitmap.Process();
    EXPECT_FALSE(bitmap.PadToCoordinateOrigin(-1, 0));
    EXPECT_TRUE(bitmap.PadToCoordinateOrigin(67, 3));
    // The copy was trimmed to 70 by 4 and becomes 67 + 70 + 3 = 140 wide and 3 + 4 = 7 high. The
    // refused call before it must not have changed it.
    ExpectProcessed(bitmap, Framed(picture, {67, 3, 3, 0}));
}

TEST(SBitmap, CopiesAreDeepAndStealingLeavesNothing) {
    const Picture picture = Noise(9, 2);
    SBITMAP first, assigned, thief;
    Fill(first, {picture});
    first.SetMirrored(true);
    // The caller owns the returned copy.
    const std::unique_ptr<SBITMAP> copy(SBITMAP::CreateBitmapCopyFrom(first));
    assigned = first;
    thief.SetDimensions(3, 3, 1);
    thief.StealData(first);
    EXPECT_FALSE(first.Process());
    ASSERT_TRUE(copy->Process() && assigned.Process() && thief.Process());
    ExpectProcessed(*copy, Mirrored(picture));
    ExpectProcessed(assigned, Mirrored(picture));
    // Mirroring is copied by the other two but does not come along with stolen rows.
    ExpectProcessed(thief, picture);

    // Only the rows change owner; the sizes and trims stay with the processed one that was robbed too.
    SBITMAP robbed, taker;
    Fill(robbed, {Framed(picture, {2, 3, 1, 0})});
    robbed.ScanSize(Whole(robbed), 0);
    robbed.SetUserValue(7);
    // Stealing after Process hands over the processed rows, where the first half of the test moved
    // source rows.
    ASSERT_TRUE(robbed.Process());
    taker.StealData(robbed);
    ExpectProcessed(taker, picture);
    EXPECT_EQ(taker.GetUserValue(), 7);
    for (const SBITMAP* bitmap : {&robbed, &taker}) {
        EXPECT_EQ(bitmap->GetProcessedWidth(), 9);
        EXPECT_EQ(bitmap->GetProcessedTrims(), (Trims{2, 3, 1, 0}));
        EXPECT_EQ(bitmap->GetWidth(), 14);
    }
    // The height drops to 0 while the processed width stays 9, so test the height before reading
    // rows of a robbed bitmap.
    EXPECT_EQ(robbed.GetProcessedHeight(), 0);
    EXPECT_EQ(robbed.ProcessedScanline(0, 0), nullptr);
}

TEST(SBitmap, WritesABmpThatNetpbmReads) {
    const TempDir folder;
    SBITMAP bitmap;
    Fill(bitmap, {Noise(37, 5, 1), Noise(37, 5, 2)});
    ASSERT_TRUE(bitmap.WriteToFile(folder / "plane.bmp", 1));
    // 62 bytes are 14 and 40 of headers and two palette entries of 4. A row of 37 bits is padded
    // to 8 bytes.
    EXPECT_EQ(ReadFile(folder / "plane.bmp").size(), 62U + 5 * 8);
    EXPECT_EQ(InkOf(Decode("bmptopnm", folder / "plane.bmp")), Noise(37, 5, 2));
    EXPECT_FALSE(bitmap.WriteToFile(folder / "missing/plane.bmp", 1));
    EXPECT_FALSE(bitmap.WriteToFile(folder / "plane.bmp", 2));
}

TEST(Scanlines, ReadInFourDirectionsWithPaperOutside) {
    constexpr int kLength = 264;
    constexpr int kCount = 275;
    const Picture line = Noise(kLength, 1);
    SBITMAP across, down;
    Fill(across, {line});
    // Three anticlockwise turns put the left end of the line at the top, so reading down gives the
    // same pixels as reading from the left.
    Fill(down, {Turned(line, 3)});
    for (const int offset : {-70, -3, 0, 5, 8, 135, 136, 260, 400}) {
        for (const bool keep : {false, true}) {
            // 275 bits take 35 bytes, or 280 bits. The 0x5A filling exposes a byte that is not
            // written.
            std::vector out(4, std::vector<unsigned char>((kCount + 7) / 8, 0x5A));
            CreateScanline_Left(across.Scanline(0, 0), out[0].data(), offset, kCount, kLength, keep);
            CreateScanline_Right(across.Scanline(0, 0), out[1].data(), offset, kCount, kLength, keep);
            CreateScanline_Top(down, out[2].data(), 0, offset, kCount, 0, keep);
            CreateScanline_Bottom(down, out[3].data(), 0, offset, kCount, 0, keep);
            const Picture expected = Draw(280, 4, [&](int x, int direction) {
                const int from = direction % 2 == 0 ? offset + x : kLength - 1 - offset - x;
                // With keep the source values stay, paper as 1; without it they are inverted, ink
                // as 1. Pixels off the line and the 5 bits past kCount are paper either way: at
                // offset 260 only the first 4 pixels come from the line when reading forwards.
                return keep != (x < kCount && from >= 0 && from < kLength && line[0][from]);
            });
            EXPECT_TRUE(Draw(280, 4, [&](int x, int y) { return BitAt(out[y].data(), x); }) == expected) << offset;
        }
    }
}

}  // namespace
}  // namespace vornask::test
