/*
 * Checks how bar codes, text runs and magnetic stripes are altered on their way from the caller to
 * the module. Records go in through Render or Escape; the device turns and moves them, scales
 * them, completes their data and applies queued modifiers. The tests then read the altered record
 * or what the recording device kept. Positions are worked out for a label of 812 x 1218 dots.
 */
#include <gtest/gtest.h>

#include "support/recording_device.h"

namespace vornask::test {
namespace {

/// The record as it reached the module; nothing when it was dropped.
std::optional<QDBarCodeData> Rendered(TestPrinter& printer, const QDBarCodeData& header, std::string_view data = "1") {
    // Records of earlier calls must go first, or a dropped bar code would look as if it had
    // arrived. What is returned is a copy of the record that Render changed in place, so it
    // outlives the local bar code.
    printer.device.barcodes.clear();
    BarcodeData1D barcode(MakeRecord(header, data), nullptr);
    printer.device.Render(barcode);
    return printer.device.barcodes.empty() ? std::nullopt : std::optional(*barcode.GetBarcode());
}

// value() throws for a dropped record, so a missing bar code fails the test instead of passing as
// a position.
OPoint PositionOf(const std::optional<QDBarCodeData>& record) { return {record.value().X, record.value().Y}; }

// One quarter turn makes the page's y the label's x, 50, and counts the page's x from the far end:
// 1218 - 100 - 200 = 918. A half turn gives 812 - 100 - 200 = 512 and 1218 - 50 - 80 = 1088. Three
// turns give 812 - 50 - 80 = 682 and y 100.
TEST(BarCodes, KeepTheirPlaceOnThePageInEveryOrientation) {
    // The label is 812 x 1218 dots; the code is 200 x 80, with its top left at (100, 50) of the page.
    const OPoint topLeft[] = {{100, 50}, {50, 918}, {512, 1088}, {682, 100}};
    for (int orientation = 0; orientation < 4; ++orientation) {
        TestPrinter printer({}, {.orientation = orientation});
        const auto record = Rendered(printer, {.X = 100, .Y = 50, .Width = 200, .Height = 80});
        EXPECT_EQ(PositionOf(record), topLeft[orientation]);
        EXPECT_EQ(record->Rotation, orientation);
    }
}

// Corners are inclusive: 100 + 80 - 1 = 179 and 51 + 200 - 1 = 250. A relative anchor means the
// corner of the code itself, so its own top left is at the bottom left of the page after the turn.
// BaselineLeft is placed like BottomLeft.
TEST(BarCodes, AreNamedByTheModelsAnchor) {
    // Turned once, the code covers x 100 to 179 and y 51 to 250.
    const struct {
        Anchor anchor;
        bool relative;
        OPoint expected;
    } cases[] = {{Anchor::TopLeft, false, {100, 51}},      {Anchor::TopRight, false, {179, 51}},
                 {Anchor::BottomLeft, false, {100, 250}},  {Anchor::BottomRight, false, {179, 250}},
                 {Anchor::TopLeft, true, {100, 250}},      {Anchor::TopRight, true, {100, 51}},
                 {Anchor::BaselineLeft, false, {100, 250}}};
    for (const auto& [anchor, relative, expected] : cases) {
        TestPrinter printer({.barcodeAnchor = anchor, .barcodeRelative = relative});
        const auto record = Rendered(printer, {.X = 100, .Y = 50, .Width = 200, .Height = 80, .Rotation = 0x0101});
        EXPECT_EQ(PositionOf(record), expected);
        EXPECT_EQ(record->Rotation, 2);
    }
}

// A code that hangs over slightly is moved: x -10 becomes 0, and y 1200 becomes 1218 - 30 = 1188.
// A width of 812 just fits and 813 cannot. With 60 of its 100 dots outside, a code is dropped and
// not moved. The extreme coordinates must not overflow into a position on the label.
TEST(BarCodes, AreMovedOntoTheLabelOrDropped) {
    TestPrinter printer;
    EXPECT_EQ(PositionOf(Rendered(printer, {.X = -10, .Y = 1200, .Width = 100, .Height = 30})), (OPoint{0, 1188}));
    EXPECT_TRUE(Rendered(printer, {.Width = 812, .Height = 30}));
    EXPECT_FALSE(Rendered(printer, {.Width = 813, .Height = 30}));
    EXPECT_FALSE(Rendered(printer, {.X = -60, .Width = 100, .Height = 30}));
    EXPECT_FALSE(Rendered(printer, {.X = INT32_MAX, .Y = INT32_MIN, .Width = 100, .Height = 30, .Rotation = 2}));
}

// X shrinks by 600 / 150 = 4 and Y by 300 / 150 = 2. An upright code has its width divided by 4
// and its heights by 2. Turned once, its width runs along Y, so the divisors change places: 800 /
// 2 = 400 and 80 / 4 = 20.
TEST(BarCodes, AreScaledToTheMapResolution) {
    TestPrinter printer({.xResolution = 600, .yResolution = 300, .mapResolution = 150});
    const auto upright = Rendered(printer, {.X = 400, .Y = 200, .Width = 800, .Height = 80, .SecondHeight = 40});
    EXPECT_EQ(PositionOf(upright), (OPoint{100, 100}));
    EXPECT_EQ(std::tuple(upright->Width, upright->Height, upright->SecondHeight), std::tuple(200, 40, 20));
    const auto turned = Rendered(printer, {.Width = 800, .Height = 80, .SecondHeight = 40, .Rotation = 1});
    EXPECT_EQ(std::tuple(turned->Width, turned->Height, turned->SecondHeight), std::tuple(400, 20, 10));
}

TEST(BarCodes, CompletedDataChangesTheSymbologyAndTheFraming) {
    PrinterDescription description;
    description.capabilities.Symbologies[Symbology::Code39FullASCII].Capabilities = 0x1;
    description.capabilities.Symbologies[Symbology::Codabar].Capabilities = 0x3;
    TestPrinter printer(description);
    EXPECT_EQ(Rendered(printer, {.Width = 9, .Height = 9})->Symbology, Symbology::Code39);

    const std::string tagged = std::string("a") + kPilcrow + "[TEMPLATE:d";
    // The frame characters are raised to upper case in the data too, but data with a template tag
    // stays as it is, although it also begins with "a" and ends with "d". Empty data has no frame
    // to change.
    const std::pair<std::string, std::string> cases[] = {{"a123d", "A123D"}, {tagged, tagged}, {"", ""}};
    for (const auto& [data, expected] : cases) {
        const QDBarCodeData header = {
            .Width = 9, .Height = 9, .Symbology = Symbology::Codabar, .StartCharacter = 'a', .StopCharacter = 'd'};
        EXPECT_EQ(Rendered(printer, header, data)->StopCharacter, 'D');
        EXPECT_EQ(RecordData(*printer.device.barcodes[0].GetBarcode()), expected);
    }
}

// Angles are in tenths of a degree and wrap at 3600: 1350 + 2700 gives 450. The baseline lies at
// 50 + 24 = 74 and the bottom at 50 + 30 = 80. Turned positions count from the last dot, so the
// right end at 300 becomes 1217 - 300 = 917, and y 50 becomes x 811 - 50 = 761.
TEST(Text, IsTurnedAndMovedToTheModelsAnchor) {
    const struct {
        int orientation, angle;
        Anchor anchor;
        OPoint position;
        int newAngle;
    } cases[] = {{0, 0, Anchor::BaselineLeft, {100, 74}, 0},
                 {0, 0, Anchor::BottomRight, {300, 80}, 0},
                 {1, 0, Anchor::BaselineRight, {74, 917}, 900},
                 {3, 1350, Anchor::TopLeft, {761, 100}, 450}};
    for (const auto& [orientation, angle, anchor, position, newAngle] : cases) {
        TestPrinter printer({.textAnchor = anchor}, {.orientation = orientation});
        TextData text;
        text.SetX(100);
        text.SetY(50);
        text.SetWidth(200);
        text.SetMetrics({.height = 30, .ascent = 24});
        text.SetRotationAngle(angle);
        printer.device.AdjustPos(text, 0, 0);
        EXPECT_EQ((OPoint{text.GetX(), text.GetY()}), position);
        EXPECT_EQ(text.GetRotationAngle(), newAngle);
    }
}

/// "step" for a serialized run, "format" for a variable one, and "plain".
std::string NextRun(TestPrinter& printer) {
    TextData text;
    printer.device.Render(text);
    if (text.IsSerialized()) return "step " + std::to_string(text.GetSerialStep());
    return text.IsFormatMode() ? "format" : "plain";
}

// The order matters to the callers: the serialized modifier is at the head of the queue and the
// variable one behind it.
void QueueTwoModifiers(TestPrinter& printer) {
    printer.Escape(EscapeCode::QueueTextOutModifier, QDTextOutModifier{.Serialized = 1, .SerializeBy = -1});
    printer.Escape(EscapeCode::QueueTextOutModifier, QDTextOutModifier{.FormatMode = 1});
}

// Each run takes one modifier from the head, and a run that finds the queue empty is plain. The
// serialization parameters go to the first run alone. Modifiers still queued when the page ends
// are dropped, so they cannot reach text on the next page.
TEST(TextOutModifiers, EachReachesOneRunOfItsPage) {
    TestPrinter printer;
    printer.device.SetOptimization(Optimization::Serialized);
    QueueTwoModifiers(printer);
    printer.Escape(EscapeCode::SetSerializationParameters, QDSerializationParameters{4, 4});
    EXPECT_EQ(NextRun(printer), "step -1");
    EXPECT_EQ(NextRun(printer), "format");
    EXPECT_EQ(NextRun(printer), "plain");
    EXPECT_TRUE(printer.device.texts[0].GetSerializationParameters());
    EXPECT_FALSE(printer.device.texts[1].GetSerializationParameters());
    QueueTwoModifiers(printer);
    printer.EndPage();
    EXPECT_EQ(NextRun(printer), "plain");
}

TEST(TextOutModifiers, ANewHostPopsThemItself) {
    const std::pair<const char*, const char*> cases[] = {
        {"11.30.198", "format"}, {"11.4.500", "format"}, {"11.30.199", "step -1"}, {"12", "step -1"}};
    for (const auto& [version, second] : cases) {
        TestPrinter printer;
        printer.device.SetHostVersion(version);
        printer.device.SetOptimization(Optimization::Serialized);
        QueueTwoModifiers(printer);
        NextRun(printer);
        EXPECT_EQ(NextRun(printer), second) << version;
        printer.device.Escape(EscapeCode::PopTextOutModifier, nullptr, nullptr);
        EXPECT_NE(NextRun(printer), second) << version;
    }
}

// The first page is never marked. From the second on, bar codes, text and stripes are marked,
// unless StaticGraphics is set as well. Optimization::Serialized is off here, so the step of -1 at
// the head of the queue does not show in the text.
TEST(FormatMode, MarksAllOfTheDataPagesUnlessAPageIsStatic) {
    for (const bool withStatic : {false, true}) {
        TestPrinter printer;
        printer.device.SetOptimization(Optimization::FormatMode | (withStatic ? +Optimization::StaticGraphics : 0));
        EXPECT_EQ(Rendered(printer, {.Width = 9, .Height = 9})->FormatMode, 0);
        printer.EndPage();
        QueueTwoModifiers(printer);
        EXPECT_EQ(Rendered(printer, {.Width = 9, .Height = 9})->FormatMode, !withStatic);
        EXPECT_EQ(NextRun(printer), withStatic ? "plain" : "format");
        printer.Escape(EscapeCode::DrawMagStripe, EscapeBlock(QDMagStripeData{}, "1"));
        EXPECT_EQ(printer.device.stripes.at(0).GetMagneticStripe()->FormatMode, !withStatic);
    }
}

}  // namespace
}  // namespace vornask::test
