/*
 * Checks how a ClipString lays out a run as cells, turns them with the run and cuts them to a
 * rectangle. LaidOut adds the text in two steps and then positions it. Each clip starts again from
 * the whole run, and the position and widths asked for afterwards belong to the latest clip.
 */
#include "vornask/foundation/clip_string.h"

#include <string>

#include <gmock/gmock.h>

namespace vornask {
namespace {

constexpr std::uint16_t kWidths[] = {4, 6};

/// "ABCD", 20 dots long and 5 high.
ClipString LaidOut(int x, int y, int angle) {
    ClipString run;
    run.SetString(u"AB", kWidths, 9);
    // Appends to the first two cells, and its height of 5 replaces the 9 for the whole run.
    run.SetString(u"CD", kWidths, 5);
    run.SetPosition(x, y, angle);
    return run;
}

std::u16string Text(const char16_t* clipped) { return clipped ? clipped : u"(null)"; }

TEST(ClipString, CellsTurnWithTheRun) {
    // 'B' starts 4 dots along the run and is 6 wide. Its far edge, 20, is also where 'C' starts,
    // while the height ends on the last row, 20 + 5 - 1 = 24.
    const std::pair<int, ClipCharacter::Corners> secondCells[] = {
        {0, {{{14, 20}, {14, 24}, {20, 20}, {20, 24}}}},   {900, {{{10, 16}, {14, 16}, {10, 10}, {14, 10}}}},
        {1800, {{{6, 20}, {6, 16}, {0, 20}, {0, 16}}}},    {2700, {{{10, 24}, {6, 24}, {10, 30}, {6, 30}}}},
        {450, {{{13, 17}, {16, 20}, {17, 13}, {20, 16}}}},
    };
    for (const auto& [angle, corners] : secondCells) {
        const ClipString original = LaidOut(10, 20, angle);
        const ClipString copy = original;
        OPointerArray<const ClipCharacter*> cells;
        copy.GetVisibleCharacters(cells);
        ASSERT_EQ(cells.GetSize(), 4);
        EXPECT_EQ(cells[1]->GetCorners(), corners) << angle;
    }
}

TEST(ClipString, KeepsTheCellsThatLieWhollyInside) {
    ClipString run = LaidOut(10, 20, 0);
    EXPECT_EQ(Text(run.Clip({10, 20, 30, 24})), u"ABCD");
    EXPECT_EQ(Text(run.ClipYOnly({0, 20, 0, 24})), u"ABCD");
    EXPECT_EQ(Text(run.Clip({10, 20, 30, 23})), u"(null)");
    EXPECT_EQ(run.GetClippedPosition(), OPoint({-1, -1}));
    EXPECT_EQ(run.GetClippedStringWidth(), 0);

    // 'A' starts at 10 and 'D' ends at 30, so both stick out by one dot and are dropped whole.
    EXPECT_EQ(Text(run.ClipXOnly({11, 0, 29, 0})), u"BC");
    EXPECT_EQ(run.GetClippedPosition(), OPoint({14, 20}));
    EXPECT_EQ(run.GetClippedStringWidth(), 10);
    OTypedArray<std::uint16_t> widths;
    widths.Add(99);
    run.GetClippedCharacterWidths(widths);
    EXPECT_THAT(std::vector(widths.begin(), widths.end()), testing::ElementsAre(6, 4));
}

TEST(ClipString, KnowsARunAboveOrBelowTheLabel) {
    const std::pair<int, bool> cases[] = {{-6, true}, {-5, false}, {100, false}, {101, true}, {INT32_MAX, true}};
    for (const auto& [y, out] : cases) EXPECT_EQ(LaidOut(INT32_MAX, y, 0).IsTextOutOfYThreshold(100), out) << y;
}

}  // namespace
}  // namespace vornask
