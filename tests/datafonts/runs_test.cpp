#include <gmock/gmock.h>

#include "vornask/core/data_font.h"
#include "vornask/core/exception.h"
#include "vornask/fields/prtfield_magstripe.h"

#include "support/recording_device.h"

namespace vornask::test {
namespace {

using testing::ElementsAre;

constexpr QDBarCodeData kCode93 = {.Symbology = Symbology::Code93};

std::unique_ptr<DataFont> Font(const DataFontDescription& description) { return DataFont::Create(description, 203); }

void Draw(TestPrinter& printer, const std::unique_ptr<DataFont>& font, const OString& text, OPoint at = {100, 100},
          int rotation = 0) {
    printer.device.DrawDataFont(font.get(), at.x, at.y, rotation, 20, 30, text.Wide().c_str());
}

std::vector<std::string> BarCodes(TestPrinter& printer) {
    std::vector<std::string> data;
    for (const auto& barcode : printer.device.barcodes) data.emplace_back(RecordData(*barcode.GetBarcode()));
    return data;
}

TEST(DataFontRuns, PassTheSettingsOfA2DCodeOnWithTheSizeOfTheRun) {
    TestPrinter printer;
    const QD2DBarCodeData qr = {.Symbology = Symbology::QRCode,
                                .NarrowBar = 4,
                                .Parameters = {.QRCode = {.Model = 2, .Mask = 3, .ECLevel = 'Q'}}};
    const auto utf8 = Font({.record = qr, .encoding = kUtf8CodePage});
    const auto ansi = Font({.record = qr});
    const QD2DBarCodeData matrix = {
        .Symbology = Symbology::DataMatrix,
        .Parameters = {.DataMatrix = {.ECC = kDataMatrixECC200, .FormatID = 6, .Columns = 12, .Rows = 12}}};
    const auto dataMatrix = Font({.record = matrix});
    printer.device.DrawDataFont(utf8.get(), 100, 100, 0, 0, 0, u"Gr\u00fc\u00dfe");
    printer.device.DrawDataFont(ansi.get(), 100, 300, 0, 150, 140, u"Gr\u00fc\u00dfe");
    printer.device.DrawDataFont(dataMatrix.get(), 100, 500, 0, 60, 60, u"a");
    printer.EndPage();

    const auto& codes = printer.device.codes2D;
    ASSERT_EQ(codes.size(), 3U);
    const QD2DBarCodeData& first = *codes[0].GetBarcode();
    EXPECT_STREQ(RecordData(first),
                 "Gr\xC3\xBC\xC3\x9F"
                 "e");
    EXPECT_STREQ(RecordData(*codes[1].GetBarcode()),
                 "Gr\xFC\xDF"
                 "e");
    const auto& settings = first.Parameters.QRCode;
    EXPECT_THAT((std::array{first.NarrowBar, settings.Model, settings.Mask, settings.ECLevel}),
                ElementsAre(4, 2, 3, 'Q'));
    EXPECT_EQ((OSize{first.Width, first.Height}), (OSize{0, 0}));
    EXPECT_EQ((OSize{codes[1].GetBarcode()->Width, codes[1].GetBarcode()->Height}), (OSize{140, 150}));

    const auto& square = codes[2].GetBarcode()->Parameters.DataMatrix;
    EXPECT_THAT((std::array{square.ECC, square.FormatID, square.Columns, square.Rows}),
                ElementsAre(kDataMatrixECC200, 6, 0, 0));
}

TEST(DataFontRuns, PlaceA2DCodeOfAnySizeByItsOwnTopLeft) {
    const auto font = Font({.record = QD2DBarCodeData{.Symbology = Symbology::QRCode}});
    for (const Anchor anchor : {Anchor::TopLeft, Anchor::BottomLeft}) {
        for (int orientation = 0; orientation < 4; ++orientation) {
            for (int rotation = 0; rotation < 4; ++rotation) {
                std::vector<OPoint> corners;
                for (const int size : {0, 150}) {
                    TestPrinter printer({.barcodeAnchor = anchor, .barcodeRelative = true},
                                        {.orientation = orientation});
                    printer.device.DrawDataFont(font.get(), 300, 400, rotation, size, size, u"a");
                    printer.EndPage();
                    const QD2DBarCodeData& record = *printer.device.codes2D.at(0).GetBarcode();
                    corners.push_back({record.X, record.Y});
                }
                EXPECT_EQ(corners[0] == corners[1], anchor == Anchor::TopLeft) << orientation << ' ' << rotation;
            }
        }
    }
}

TEST(DataFontRuns, JoinInAMultilineFontWhereverTheyAre) {
    TestPrinter printer;
    const auto multiline = Font({.record = kCode93, .multiline = true});
    const auto plain = Font({.record = kCode93});
    Draw(printer, multiline, "a");
    Draw(printer, plain, "x ");
    Draw(printer, multiline, "b", {50, 300});
    Draw(printer, plain, "y", {150, 100});
    Draw(printer, plain, "");
    Draw(printer, multiline, "c");
    EXPECT_THAT(BarCodes(printer), ElementsAre());
    printer.EndPage();
    printer.EndPage();
    EXPECT_THAT(BarCodes(printer), ElementsAre("abc", "x ", "y"));
}

TEST(DataFontRuns, JoinAlongALineForWordProcessors) {
    const OPoint further[] = {{150, 100}, {100, 150}, {50, 100}, {100, 50}};
    const PrinterInfo info{PrinterDescription()};
    PrinterRegistry(info.GetRegistry()).SetBool("Settings:Data Fonts/Fix Bar Fonts In Office", true);
    const auto font = Font({.record = kCode93});
    for (int rotation = 0; rotation < 4; ++rotation) {
        TestPrinter printer(info);
        Draw(printer, font, "a ", {100, 100}, rotation);
        Draw(printer, font, "x ", further[(rotation + 2) % 4], rotation + 4);
        Draw(printer, font, "b  ", further[rotation], rotation);
        printer.EndPage();
        EXPECT_THAT(BarCodes(printer), ElementsAre("a b", "x")) << rotation;
    }

    TestPrinter designed(info);
    designed.Escape(EscapeCode::MarkLabelApplication, 0);
    Draw(designed, font, "a ");
    Draw(designed, font, "b", further[0]);
    designed.EndPage();
    EXPECT_THAT(BarCodes(designed), ElementsAre("a ", "b"));
}

TEST(DataFontRuns, BecomeCommandsInTheUtilityFonts) {
    TestPrinter printer;
    const auto commands = Font({.record = UtilityKind::PrinterCommand, .encoding = 850, .multiline = true});
    Draw(printer, commands, "A");
    Draw(printer, commands, u"\u00E9", {150, 100});
    Draw(printer, commands, "C", {100, 150});
    printer.EndPage();
    printer.device.Phase(kPhasePrinterCommands, kFrontSide);
    EXPECT_THAT(printer.Output(), testing::StartsWith("A\x82\r\nC"));
}

TEST(DataFontRuns, NeverOutliveTheirPage) {
    TestPrinter printer;
    const auto font = Font({.record = kCode93});
    const auto commands = Font({.record = UtilityKind::DriverCommand});
    Draw(printer, font, "before");
    Draw(printer, commands, "CRASH STOP");
    Draw(printer, font, "after");
    EXPECT_THROW(printer.EndPage(), OException);
    printer.EndPage();

    Draw(printer, font, "on a page that never ends");
    printer.EndDoc();
    printer.EndPage();
    EXPECT_THAT(BarCodes(printer), ElementsAre("before"));
}

TEST(DataFontRuns, TakeTheirOwnModifier) {
    TestPrinter printer;
    const auto font = Font({.record = QDRFIDData{}});
    printer.device.SetOptimization(Optimization::Serialized);
    printer.Escape(EscapeCode::QueueTextOutModifier, QDTextOutModifier{12, 1, 1, 0, 5});
    Draw(printer, font, "A");
    Draw(printer, font, "B");
    printer.EndPage();

    const auto sequence = [&](int index) {
        const QDRFIDData& record = *printer.device.tags.at(index).GetRFID();
        return std::array<int, 3>{record.FormatMode, record.Serialized, record.SerializeBy};
    };
    EXPECT_THAT(sequence(0), ElementsAre(1, 1, 5));
    EXPECT_THAT(sequence(1), ElementsAre(0, 0, 1));
    EXPECT_STREQ(RecordData(*printer.device.tags[1].GetRFID()), "42");
}

TEST(DataFontRuns, MakeAMaxiCodeAnInchSquare) {
    TestPrinter printer({.xResolution = 203, .yResolution = 300});
    const auto font = Font({.record = QD2DBarCodeData{.Symbology = Symbology::MaxiCode, .Rotation = 1}});
    Draw(printer, font, "a");
    printer.EndPage();
    const QD2DBarCodeData& record = *printer.device.codes2D.at(0).GetBarcode();
    EXPECT_EQ((OSize{record.Width, record.Height}), (OSize{203, 300}));
}

TEST(DataFontRuns, KeepToTheRulesOfTheirTrack) {
    const struct {
        QDMagStripeData header;
        std::string text, expected;
    } cases[] = {
        {{.TrackNumber = 1}, "abc%B1^X?\x13\x14\xC9", "%B1^X?\x14"},
        {{.TrackNumber = 1}, std::string(80, 'A'), std::string(76, 'A')},
        {{.TrackNumber = 2}, ";12=56?" + std::string(40, '1'), ";12=56" + std::string(31, '1')},
        {{.TrackNumber = 3}, std::string(110, '1'), std::string(104, '1')},
        {{.TrackNumber = 2, .TrackFormat = 1}, "abc", "abc"},
        {{.InputEncoding = 0x10001}, "414G424", "A\004B"},
        {{.InputEncoding = 1}, "41G441", "A"},
        {{.InputEncoding = 2}, "41", ""},
        {{.TrackNumber = 2, .InputEncoding = 1}, "\x7F[TEMPLATE:a", "\x7F[TEMPLATE:a"},
    };
    for (const auto& [header, text, expected] : cases) {
        TestPrinter printer;
        printer.Escape(EscapeCode::SetEncoding, std::uint32_t{FrameworkEncoding::DelEscaped});
        const auto font = Font({.record = header});
        Draw(printer, font, text);
        printer.EndPage();
        EXPECT_EQ(prtfield_magstripe(printer.device.stripes.at(0), nullptr).GetData(), expected);
    }
}

TEST(PrinterCommandFields, FillBarCodesAndTheTagOfTheSameLabel) {
    TestPrinter printer;
    PrinterRegistry settings = printer.device.GetRegistry();
    const std::string key = "Settings:Printer Command Fields/";
    settings.SetMultiString(key + "Names", {"$LOT", "$LOT2", "$TAG", ""});
    settings.SetString(key + "$LOT/Value", "7");
    settings.SetString(key + "$LOT2/Value", "$LOT");
    settings.SetString(key + "$TAG/Value", "AB");
    settings.SetDWORD(key + "$TAG/Tag Type", RFIDTagType::RainEPC);

    OString result;
    EXPECT_FALSE(printer.device.ReplacePrinterCommandFieldFromBarcodeData(result, "$LO\x81"));
    EXPECT_EQ(result.Narrow(), "$LO\x81");

    const auto font = Font({.record = kCode93});
    printer.Escape(EscapeCode::DrawBarCode, EscapeBlock(QDBarCodeData{.Width = 9, .Height = 9}, "\xE8$LOT-$LOT2"));
    Draw(printer, font, "a$TAG$TAGb");
    printer.EndPage();
    EXPECT_THAT(BarCodes(printer), ElementsAre("\3507-$LOT", "ab"));
    ASSERT_EQ(printer.device.tags.size(), 1u);
    EXPECT_STREQ(RecordData(*printer.device.tags[0].GetRFID()), "4142");
    printer.EndPage();
    EXPECT_EQ(printer.device.tags.size(), 1u);

    // Neither is lost when the device is replaced in mid-page.
    TestPrinter next;
    Draw(printer, font, "c$TAG");
    next.device.ResetDCW(&next.device, &printer.device);
    EXPECT_EQ(BarCodes(printer).back(), "c");
    EXPECT_EQ(printer.device.tags.size(), 2u);
}

}  // namespace
}  // namespace vornask::test
