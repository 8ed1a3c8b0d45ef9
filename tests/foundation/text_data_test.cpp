/*
 * Checks the arithmetic of TextData: rounding of angles and sizes, scaling, the suggested
 * underline and strikeout, and the zones in which a drawn line counts as either. Metrics, width,
 * origin and rotation are set first, and the results are derived from them. Angles are tenths of a
 * degree and rotations quarter turns.
 */
#include "vornask/foundation/text_data.h"

#include <tuple>

#include <gmock/gmock.h>

namespace vornask {
namespace {

TEST(TextData, RoundsAnglesAndSizes) {
    TextData text;
    for (const auto& [angle, turns] : {std::pair{449, 0}, {450, 1}, {2700, 3}, {3150, 0}, {3599, 0}}) {
        text.SetRotationAngle(angle);
        EXPECT_EQ(text.GetRotation(), turns) << angle;
    }
    // 2688 / 256 = 10.5 points, which rounds up to 11 and is 1050 in hundredths.
    text.SetMetrics({.pointSize = 2688});
    EXPECT_EQ(text.GetPointSize(), 11);
    EXPECT_EQ(text.GetPointSize100(), 1050);
}

TEST(TextData, ScalesWidthsAlsoByTheStretch) {
    TextData text;
    text.SetMetrics({256, 50, 40, 10, 4, 20, 30});
    // 32768 / 65536 halves the widths only, while 1024 / 256 scales everything by 4: height 50
    // becomes 200 and average width 20 becomes 40.
    text.SetXFactor(32768);
    text.ScaleByFactor(1024);
    EXPECT_EQ(std::tuple(text.GetHeight(), text.GetAscent(), text.GetDescent(), text.GetLeading(),
                         text.GetAvgCharWidth(), text.GetMaxCharWidth()),
              std::tuple(200, 160, 40, 16, 40, 60));
}

TEST(TextData, RecommendsLinesThatTurnWithTheRun) {
    TextData text;
    text.SetMetrics({.height = 100, .ascent = 80, .descent = 21});
    text.SetWidth(200);
    text.SetAbsoluteOrigin({500, 600});
    text.SetNegative(true);
    QDLineData line;
    // The line lies 90 dots across the run from the origin and starts at its end with the lower
    // coordinate: after one turn the run goes up from 600, so Y is 600 - 200 = 400. A rotation of
    // 4 gives zeros although line still holds the values of rotation 3.
    const int cases[][4] = {{0, 500, 690, 0}, {1, 590, 400, 1}, {2, 300, 510, 0}, {3, 410, 600, 1}, {4, 0, 0, 0}};
    for (const auto& [turns, x, y, vertical] : cases) {
        text.SetAbsoluteRotation(turns);
        text.GetRecommendedUnderline(line);
        EXPECT_EQ(std::tuple(line.X, line.Y, line.Vertical, line.Length, line.Thickness, line.Color),
                  std::tuple(x, y, vertical, 200, 5, kColorWhite));
    }

    text.SetAbsoluteRotation(0);
    text.SetMetrics({.height = 10, .ascent = 8});
    text.GetRecommendedStrikeout(line);
    EXPECT_EQ(std::tuple(line.Y, line.Thickness), std::tuple(604, 1));
}

TEST(TextData, ZonesReachTwoDotsBeyondTheirBands) {
    const struct {
        int turns;
        ORect underline;
        ORect strikeout;
    } cases[] = {{0, {98, 238, 222, 272}, {98, 218, 222, 242}},
                 {1, {178, 198, 242, 262}, {138, 198, 182, 262}},
                 {2, {98, 188, 222, 222}, {98, 218, 222, 242}},
                 {3, {78, 198, 142, 262}, {138, 198, 182, 262}}};
    TextData text;
    text.SetOriginalBounds({100, 200, 220, 260});
    for (const auto& [turns, underline, strikeout] : cases) {
        text.SetOriginalRotation(turns);
        for (const auto& [inZone, zone] :
             {std::pair{&TextData::InUnderlineZone, underline}, {&TextData::InStrikeoutZone, strikeout}}) {
            const auto [l, t, r, b] = zone;
            // The zone itself still counts, but one dot more on any side does not.
            EXPECT_TRUE((text.*inZone)(zone)) << turns;
            for (const ORect& wider : {ORect{l - 1, t, r, b}, {l, t - 1, r, b}, {l, t, r + 1, b}, {l, t, r, b + 1}}) {
                EXPECT_FALSE((text.*inZone)(wider)) << turns;
            }
        }
    }
    text.SetRotationAngle(450);
    // The strikeout zone is the same for one turn and for three, so it is the slant that rules it
    // out here, not the rounding of 450 to one turn.
    EXPECT_FALSE(text.InUnderlineZone(cases[3].underline) || text.InStrikeoutZone(cases[3].strikeout));
}

TEST(TextData, ExtremeSizesDoNotOverflow) {
    TextData text;
    text.SetRotation(INT32_MIN);
    text.SetMetrics({.height = INT32_MIN, .ascent = INT32_MAX, .descent = INT32_MAX, .leading = 1});
    text.SetWidth(INT32_MIN);
    text.SetAbsoluteOrigin({INT32_MAX, INT32_MAX});
    text.SetOriginalBounds({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
    QDLineData line;
    text.GetRecommendedUnderline(line);
    EXPECT_EQ(text.GetCellHeight(), INT32_MIN);
    EXPECT_TRUE(text.InUnderlineZone({0, INT32_MAX, 0, INT32_MAX}));
    EXPECT_TRUE(text.InStrikeoutZone({}));
}

}  // namespace
}  // namespace vornask
