/*
 * Tests the commands that text in a driver font carries, from the splitting of one command into
 * arguments to the figures, stripes and options that result. DriverCommand is checked alone. The
 * other tests pass commands, separated by semicolons, to DrawDriverCommandFont and look at what
 * the recording device collected or at the exception that came out.
 */
#include "vornask/core/exception.h"
#include "vornask/device/driver_command.h"

#include "support/recording_device.h"

namespace vornask::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(DriverCommand, SplitsItsArguments) {
    // Index 0 is the name. A comma at the end adds no argument, and an empty place between commas
    // answers the caller's default. A quote counts directly after the comma or after the name: it
    // protects blanks and commas, and what follows its end is dropped up to the next comma. In the
    // case with a blank between comma and quote, the quotes stay in the text. An unclosed quote
    // yields no argument.
    const std::pair<const char*, std::vector<OString>> kCases[] = {
        {"  NAME  ", {"NAME"}},
        {"A  1 , 2,", {"A", "1", "2"}},
        {"A 1,,3", {"A", "1", "-", "3"}},
        {"A \" x,y \"ignored,2", {"A", " x,y ", "2"}},
        {"A 1, \"2\"", {"A", "1", "\"2\""}},
        {"A 1,\"open,2", {"A", "1"}},
    };
    for (const auto& [text, expected] : kCases) {
        const DriverCommand command(text);
        std::vector<OString> arguments;
        // Reads one index too many, so the last answer must be the default and a surplus argument
        // is noticed.
        for (int index = 0; index <= std::ssize(expected); ++index)
            arguments.push_back(command.GetArgument(index, "-"));
        EXPECT_EQ(arguments.back(), "-") << text;
        arguments.pop_back();
        EXPECT_EQ(arguments, expected) << text;
    }
}

TEST(DriverCommands, DrawFiguresFromTheEdgeOfTheStock) {
    // At 200 dots per inch this margin is 10 dots, which come off each x, since commands measure
    // from the edge of the stock.
    const Measurement tenDots = Measurement::FromInches(0.05);
    PrinterDescription description = {.xResolution = 200, .yResolution = 200};
    description.lineThicknessAnchor = description.boxThicknessAnchor = ThicknessAnchor::Center;
    description.stocks[0].margins.left = tenDots;
    TestPrinter printer(description);
    // The corners may come in either order, as the smaller coordinate becomes the origin: the
    // first line runs from y 50 up to 10 at x 100 and arrives at (90, 10) with length 40. Names
    // ignore case, and the empty command and NOTHING draw nothing.
    printer.device.DrawDriverCommandFont(
        "LINE 100,50,100,10,3; line 60,20,30,20,1,inverse;;LINE 10,0,60,50,2,WHITE;NOTHING 1;"
        "BOX 110,60,20,10,3,radius=2.54mm;ELLIPSE 20,10,1in,1.27cm,3,RADIUS=4;CIRCLE 100,100,25,3");

    std::vector<std::tuple<int, int, int, int, int, int, std::uint32_t>> lines;
    for (const QDLineData& line : printer.device.lines) {
        // A diagonal is described by its end point, so the third place holds X2 for it and the
        // length for other lines.
        lines.emplace_back(line.X, line.Y, line.Diagonal ? line.X2 : line.Length, line.Thickness, line.Vertical,
                           line.Diagonal, line.Color);
    }
    EXPECT_THAT(lines,
                ElementsAre(FieldsAre(90, 10, 40, 3, 1, 0, kColorBlack), FieldsAre(20, 20, 30, 1, 0, 0, kColorInverse),
                            FieldsAre(0, 0, 50, 2, 0, 1, kColorWhite)));
    // The size that reaches the printer includes both edges.
    std::vector<std::array<int, 6>> boxes;
    for (const QDBoxData& box : printer.device.boxes) {
        boxes.push_back({box.X, box.Y, box.Width, box.Height, box.Thickness, box.Radius});
    }
    // The box is 110 - 20 + 1 = 91 wide, and 2.54 mm make a radius of 20. One inch is x 200, so
    // the ellipse is 200 - 20 + 1 = 181 wide, and its RADIUS has no effect. The circle of radius
    // 25 around (90, 100) starts at (65, 75) and spans 51.
    EXPECT_THAT(boxes, ElementsAre(ElementsAre(10, 10, 91, 51, 3, 20), ElementsAre(10, 10, 181, 91, 3, kEllipseRadius),
                                   ElementsAre(65, 75, 51, 51, 3, kEllipseRadius)));
}

TEST(DriverCommands, KeepTheLowSixteenBitsOfEachValue) {
    // The values on the left are off by multiples of 65536: 65636 stands for 100, -65516 for 20
    // and 131074 for 2.
    const std::pair<const char*, const char*> kCases[] = {
        {"LINE 65636,-65516,65636,-65476,65539", "LINE 100,20,100,60,3"},
        {"LINE 65546,30,65636,30,131074", "LINE 10,30,100,30,2"},
        {"LINE 65546,65556,100,-65436,1,WHITE", "LINE 10,20,100,100,1,WHITE"},
        {"BOX 65546,65546,65646,65596,65539", "BOX 10,10,110,60,3"},
        {"ELLIPSE -65526,10,110,131132,3", "ELLIPSE 10,10,110,60,3"},
        {"CIRCLE 65636,-65436,65561,65538", "CIRCLE 100,100,25,2"},
    };
    for (const auto& [wrapped, plain] : kCases) {
        TestPrinter expected;
        expected.device.DrawDriverCommandFont(plain);
        TestPrinter printer;
        printer.device.DrawDriverCommandFont(wrapped);
        // Without this check two empty lists would pass as equal.
        ASSERT_EQ(printer.device.lines.size() + printer.device.boxes.size(), 1u) << wrapped;
        EXPECT_EQ(BytesOfAll(printer.device.lines), BytesOfAll(expected.device.lines)) << wrapped;
        EXPECT_EQ(BytesOfAll(printer.device.boxes), BytesOfAll(expected.device.boxes)) << wrapped;
    }
}

TEST(DriverCommands, SurviveAbsurdNumbers) {
    TestPrinter printer;
    for (const std::string name : {"LINE ", "BOX ", "ELLIPSE ", "CIRCLE "}) {
        // Nothing is compared; the test passes if each command returns. -2147483648 has no
        // positive counterpart in an int, and the name at the end comes without arguments.
        printer.device.DrawDriverCommandFont(name + "-2147483648,99999999999in,2147483647,-9e99mm,-1,RADIUS=1e9in;" +
                                             name);
    }
}

TEST(DriverCommands, EncodeAStripeAsItIsWritten) {
    TestPrinter printer;
    // The quotes keep the semicolon inside from ending the command. Tracks 4 and 0 and the stripe
    // without data leave no record.
    printer.device.DrawDriverCommandFont("MAGSTRIPE 2,\";1\x7F?\";MAGSTRIPE 4,X;MAGSTRIPE 0,X;MAGSTRIPE 1");
    ASSERT_EQ(printer.device.stripes.size(), 1u);
    const QDMagStripeData& stripe = *printer.device.stripes[0].GetMagneticStripe();
    EXPECT_EQ(stripe.TrackNumber, 2);
    // Four characters and the closing zero.
    EXPECT_EQ(stripe.DataLength, 5);
    EXPECT_STREQ(RecordData(stripe), ";1\x7F?");
}

TEST(DriverCommands, SetOnlyWhatTheModelCan) {
    TestPrinter printer({.canMirror = true});
    // NEGATIVE has no effect, as the description allows mirroring alone. Further down, the value 2
    // switches off what 1 switched on.
    printer.device.DrawDriverCommandFont("set mirror,1;SET NEGATIVE,1");
    EXPECT_EQ(printer.device.get_cfg()->Options, ConfigOption::Mirror);
    printer.device.DrawDriverCommandFont("SET MIRROR,2");
    EXPECT_EQ(printer.device.get_cfg()->Options, 0);
}

TEST(DriverCommands, ACrashIsAnExceptionAfterWhichTheJobCanEnd) {
    TestPrinter printer;
    printer.StartPage();
    // These four pass without an exception, unlike the two words below.
    printer.device.DrawDriverCommandFont("CRASH;CRASH null;CRASH ZERO;CRASH ASSERT");
    EXPECT_THAT([&] { printer.device.DrawDriverCommandFont("CRASH stop"); },
                testing::Throws<OException>(testing::Property(&OException::GetCode, 1359)));
    EXPECT_THAT([&] { printer.device.DrawDriverCommandFont("CRASH Jam"); },
                testing::ThrowsMessage<PrinterException>("Jam"));
    // The page stayed open through both exceptions and must still close in the usual order.
    printer.EndPage();
    printer.EndDoc();
    EXPECT_EQ(printer.device.steps.back(), "EndDoc");
}

}  // namespace
}  // namespace vornask::test
