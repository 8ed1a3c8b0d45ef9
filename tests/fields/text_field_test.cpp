/*
 * Checks what prtfield_text derives from a TextData run: its rectangle on the printer, a
 * magnification from a list, and its marker characters. Only the rectangle cases need a printer.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "vornask/fields/prtfield_text.h"

#include "support/recording_device.h"

namespace vornask {
namespace {

TEST(TextField, BoundsTakeTheDescentTheNearestTurnAndTheModelsUnit) {
    const std::tuple<PrinterDescription, int, ORect> cases[] = {
        {{}, 449, {100, 200, 149, 219}},
        {{}, 450, {100, 151, 119, 200}},
        {{.textRelative = false}, 900, {100, 200, 119, 249}},
        {{.textAnchor = Anchor::BaselineLeft, .textRelative = false}, 0, {}},
        {{.textAnchor = Anchor::BaselineLeft}, 0, {100, 186, 149, 205}},
        {{.xResolution = 200, .yResolution = 300, .mapResolution = 600}, 0, {300, 400, 447, 438}},
    };
    TextData run;
    run.SetX(100);
    run.SetY(200);
    run.SetWidth(50);
    run.SetMetrics({.height = 20, .descent = 5});
    // Edges are inclusive, so a width of 50 from 100 ends at 149. Angles are tenths of a degree:
    // 450 already counts as a quarter turn and runs up from 200 to 151. On a baseline the descent
    // of 5 puts the bottom at 205, and the height of 20 the top at 186. With 600 units to 200
    // dots, 149 becomes 447.
    for (const auto& [model, angle, bounds] : cases) {
        test::TestPrinter printer(model);
        run.SetRotationAngle(angle);
        EXPECT_EQ(prtfield_text(run, printer.device.GetCurrentSideFieldCollection()).GetBounds(), bounds);
    }
}

TEST(TextField, ChoosesTheNearestMagnificationOfTheList) {
    const std::tuple<const char*, float, int> cases[] = {
        {"1,2,4-8", 0.5F, 1}, {"1,2,4-8", 1.4F, 1}, {"1,2,4-8", 1.5F, 2}, {"1,2,4-8", 2.9F, 2},
        {"1,2,4-8", 3.0F, 4}, {"1,2,4-8", 5.5F, 6}, {"1,2,4-8", 9.0F, 8}, {"3", 1.0F, 3},
        {"3", 7.0F, 3},       {"", 2.0F, 1},        {",2,,6,", 5.0F, 6},
    };
    TextData run;
    // A tie goes to the larger value: 3.0 lies between 2 and 4 and gives 4. Empty entries are
    // skipped, and an empty list gives 1.
    for (const auto& [list, scale, best] : cases) {
        run.SetMagY(scale);
        EXPECT_EQ(prtfield_text(run, nullptr).GetBestYMagnification(list), best) << list << " for " << scale;
    }
}

TEST(TextField, ListsTheMarkersBeforeAndAfterTranslation) {
    TextData run;
    run.SetPostCodePageSpecialCharacters("\x80\xF4");
    EXPECT_EQ(prtfield_text(run, nullptr).GetSpecialCharacters().Narrow(), "\x7F\xB6\x80\xF4");
}

}  // namespace
}  // namespace vornask
