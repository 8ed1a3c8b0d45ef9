#include <gmock/gmock.h>

#include "support/recording_device.h"

namespace vornask::test {
namespace {

TEST(DrawingEscapes, TakeHeadersOfAnyLength) {
    for (const auto size : std::array<std::uint16_t, 3>{28, 96, 120}) {
        TestPrinter printer;
        const QDBarCodeData header = {.HeaderSize = size, .Width = 50, .Height = 20, .SerializeBy = 7};
        std::string bytes(BytesOf(header));
        bytes.resize(size, 'x');
        bytes += "data";
        // Exactly as long as it says, so that the sanitizer sees a read past it.
        const std::vector<char> block(bytes.c_str(), bytes.c_str() + bytes.size() + 1);
        EXPECT_EQ(printer.device.Escape(EscapeCode::DrawBarCode, block.data(), nullptr), 1u);

        const QDBarCodeData& record = *printer.device.barcodes.at(0).GetBarcode();
        EXPECT_EQ(record.HeaderSize, 96);
        EXPECT_EQ(record.DataLength, 5);
        EXPECT_EQ(record.SerializeBy, size == 28 ? 0 : 7);
        EXPECT_STREQ(printer.device.GetData(&record), "data");
    }
}

TEST(DrawingEscapes, DoubleTheMarkersThatTheApplicationHasNot) {
    const struct {
        std::uint32_t encoding;
        const char* expected;
    } cases[] = {{0, "A\x7F\x7F\xB6\xB6"}, {1, "A\x7F\xB6\xB6"}, {2, "A\x7F\x7F\xB6"}, {3, "A\x7F\xB6"}};
    for (const auto& [encoding, expected] : cases) {
        TestPrinter printer;
        printer.Escape(EscapeCode::SetEncoding, encoding);
        printer.Escape(EscapeCode::DrawBarCode, EscapeBlock(QDBarCodeData{.Width = 9, .Height = 9}, "A\x7F\xB6"));
        const QDBarCodeData& record = *printer.device.barcodes.at(0).GetBarcode();
        EXPECT_STREQ(RecordData(record), expected);
        EXPECT_EQ(record.Encoding, encoding);
    }
}

TEST(DrawingEscapes, CompleteDataMatrixRecords) {
    const struct {
        std::string data, expected;
        std::uint16_t columns, rectangle;
    } cases[] = {{"^5ABC", "[)>\03605\035ABC\036\004", 16, 1},
                 {"^6ABC", "^6ABC", 48, 0},
                 {"\xB6\xB6\xB6", "\xB6\xB6\xB6\xB6", 0, 0}};
    for (const auto& [data, expected, columns, rectangle] : cases) {
        TestPrinter printer({.dataMatrixMacro6 = true});
        QD2DBarCodeData header = {.Symbology = Symbology::DataMatrix, .Width = 9, .Height = 9};
        header.Parameters.DataMatrix = {.ECC = 200, .Columns = columns, .Rows = 48};
        printer.Escape(EscapeCode::Draw2DBarCode, EscapeBlock(header, data));

        const QD2DBarCodeData& record = *printer.device.codes2D.at(0).GetBarcode();
        EXPECT_EQ(RecordData(record), expected);
        EXPECT_EQ(record.DataLength, expected.size() + 1);
        EXPECT_EQ(record.Parameters.DataMatrix.Rectangle, rectangle);
    }
}

TEST(DrawingEscapes, BringTagsToTheTypeThatPrintersKnow) {
    TestPrinter printer;
    const auto block = EscapeBlock(QDRFIDData{.TagType = 0x2000000, .Segment = 4, .Action = 2}, "00");
    EXPECT_EQ(printer.Escape(EscapeCode::DrawRFIDReadOrWrite, block), 0u);
    EXPECT_EQ(printer.Escape(EscapeCode::DrawRFID, block), 1u);
    ASSERT_EQ(printer.device.tags.size(), 1u);
    EXPECT_EQ(printer.device.tags[0].GetRFID()->TagType, 0x20000u);
    EXPECT_EQ(printer.device.tags[0].GetRFID()->Segment, 1024);
}

TEST(DrawingEscapes, DrawTextAndShortFigures) {
    TestPrinter printer;
    EXPECT_EQ(printer.device.Escape(EscapeCode::DrawText, u"a\u0080\u00E9", nullptr), 0u);
    EXPECT_STREQ(printer.device.texts.at(0).GetString(), "a\x80\xE9");
    printer.Escape(EscapeCode::DrawLine, QDLineData{.Size = 20, .Length = 9, .Color = kColorWhite});
    EXPECT_EQ(printer.device.lines.at(0).Color, kColorBlack);
    printer.Escape(EscapeCode::DrawBox, QDBoxData{.Size = 24, .X = 9, .Y = 9, .Width = 9, .Height = 9});
    EXPECT_EQ(printer.device.boxes.size(), 1u);
}

TEST(DrawingEscapes, DoNothingWithoutABlock) {
    TestPrinter printer;
    for (const std::uint32_t code : {11008, 11009, 11010, 11011, 11012, 11038, 11061, 12004, 12008}) {
        EXPECT_EQ(printer.device.Escape(code, nullptr, nullptr), 0u) << code;
    }
    EXPECT_THAT(printer.device.steps, testing::IsEmpty());
}

}  // namespace
}  // namespace vornask::test
