#include "support/recording_device.h"

namespace vornask::test {
namespace {

struct Extent : prtfield {
    explicit Extent(ORect covered) : prtfield(nullptr), bounds(covered) {}
    ORect GetBounds() const override { return bounds; }
    ORect bounds;
};

/// At 254 dots to the inch a dot is a tenth of a millimetre.
Measurement Dots(int dots) { return Measurement::FromMicrons(dots * 100); }

TEST(VariablePageLength, IsTheContentAndItsMarginsWithinThePrintersLimits) {
    constexpr ORect kContent = {50, 100, 250, 500};
    const struct {
        const char* name;
        PrinterDescription model;
        ORect content;
        int length, offset;
        int orientation = 0;
        bool variable = true;
    } kCases[] = {
        {"plain", {}, kContent, 451, -80},
        {"fixed stock", {}, kContent, 1524, 0, 0, false},
        {"empty page", {}, {}, 1524, 0},
        {"too short", {.paperLengthMin = Dots(600)}, kContent, 600, -80},
        {"too long", {.paperLengthMax = Dots(300)}, kContent, 300, -80},
        {"endless", {}, {0, 0, 1, INT32_MAX}, 20000, 20},
        {"least bottom margin", {.variableBottomMarginMin = Dots(70)}, kContent, 491, -80},
        {"flipped by the printer", {.canFlip180 = true}, kContent, 451, -70, 2},
        {"turned by the driver", {}, kContent, 451, -80, 2},
        {"y grows upward", {.coordinateSystem = CoordinateSystem::EN}, kContent, 451, 30 - 1024},
        {"upward and flipped", {.coordinateSystem = CoordinateSystem::WN, .canFlip180 = true}, kContent, 451, -80, 2},
        {"sideways", {.naturalOrientation = 1}, kContent, 251, -30},
        {"sideways the other way", {.naturalOrientation = 3}, kContent, 251, -80},
        {"mapped", {.mapResolution = 508}, kContent, 501, -60},
    };
    for (const auto& each : kCases) {
        PrinterDescription model = each.model;
        model.xResolution = model.yResolution = 254;
        model.stocks = {
            {.variableLength = each.variable, .variableTopMargin = Dots(20), .variableBottomMargin = Dots(30)}};
        TestPrinter printer(model, {.orientation = each.orientation});
        printer.device.AddFieldToCurrentSide(std::make_unique<Extent>(each.content));

        printer.device.InitializeVariablePageLengthParameters();
        EXPECT_THAT(printer.stream.GetVariablePageLength(), testing::FieldsAre(each.variable, each.length, each.offset))
            << each.name;
    }
}

}  // namespace
}  // namespace vornask::test
