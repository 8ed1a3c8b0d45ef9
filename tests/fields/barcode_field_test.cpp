/*
 * Checks barcode fields built from records in memory: what their getters answer, how bounds and
 * sizes come out, and how data is classified or rewritten. The fixture owns a printer model, and
 * its factory ties a header and data to that printer's current side, so the model's resolutions
 * enter the results. A test that needs other resolutions swaps the model before it makes a field.
 * The manual QR code tests do without the fixture and work on plain strings and buffers of the
 * caller.
 */
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "vornask/fields/prtfield_barcode.h"

#include "support/recording_device.h"

namespace vornask {
namespace {

using Field = prtfield_barcode;
using testing::Each;
using testing::ElementsAre;

class BarcodeField : public testing::Test {
protected:
    // The header type selects the 1D or the 2D data class, so the same call serves both kinds of
    // record.
    template <class Header>
    Field Make(const Header& header, std::string_view data = "") {
        return {BarcodeData<Header>(MakeRecord(header, data), nullptr),
                printer->device.GetCurrentSideFieldCollection()};
    }

    /// A model whose commands count in 1/600 inch, with other dots across than along.
    void UseMappingModel() {
        // This destroys the former printer, so it has to run before the first Make, which hands a
        // pointer into the device to the field.
        printer.emplace(PrinterDescription{.xResolution = 200, .yResolution = 300, .mapResolution = 600});
    }

    std::optional<test::TestPrinter> printer{PrinterDescription{.xResolution = 300, .yResolution = 300}};
};

TEST_F(BarcodeField, SharesTheHeaderAndOwnsItsData) {
    const auto record = MakeRecord(QDBarCodeData{}, "\x80old", 101);
    const Field field(BarcodeData1D(record, nullptr), nullptr);
    Field copy = field;
    copy.SetData("new");
    // Written after the copy got its own data, and still seen through the copy: SetData detaches
    // the text but leaves the header shared.
    record->X = 7;
    EXPECT_EQ(copy.GetX(), 7);
    EXPECT_STREQ(field.GetData(), "\x80old");
    EXPECT_STREQ(RecordData(*record), "\x80old");
    // Data without a record answers an empty string, not null.
    EXPECT_STREQ(Field(BarcodeData2D(), nullptr).GetData(), "");
}

TEST_F(BarcodeField, EachParameterIsReadAtItsOffsetAndOnlyForItsSymbology) {
    // The getters of the words from offset 46 on. A null one is a gap, and a flag answers 1.
    using Getter = std::function<int(const Field&)>;
    // The position in the list is the offset: getter i reads the word at byte 46 + 2 * i, so
    // DataMatrix_GetColumns, at index 4, reads byte 54. Reordering a list changes what is tested.
    const std::pair<std::uint16_t, std::vector<Getter>> families[] = {
        {29,
         {&Field::Aztec_GetErrorCorrection, &Field::Aztec_GetLayers, &Field::Aztec_GetType,
          &Field::Aztec_WhiteOnBlack}},
        {26, {&Field::Code49_GetRowHeight, &Field::Code49_GetMode}},
        {15,
         {&Field::PDF417_GetErrorLevel, &Field::PDF417_Truncate, &Field::PDF417_GetColumns, &Field::PDF417_GetRows,
          &Field::PDF417_GetRowHeight}},
        {16,
         {&Field::DataMatrix_GetECC, &Field::DataMatrix_GetFormatID, &Field::DataMatrix_AutoFomatID,
          &Field::DataMatrix_WhiteOnBlack, &Field::DataMatrix_GetColumns, &Field::DataMatrix_GetRows,
          &Field::DataMatrix_Rectangle, &Field::DataMatrix_GetMaxCodes, &Field::DataMatrix_GetCurrentCode}},
        {17,
         {&Field::MaxiCode_GetMode, &Field::MaxiCode_HasZipperBlock, &Field::MaxiCode_HasContrastBlock,
          &Field::MaxiCode_GetMaxCodes, &Field::MaxiCode_GetCurrentCode}},
        {18,
         {&Field::QRCode_GetModel, &Field::QRCode_GetMask, &Field::QRCode_GetECLevel, &Field::QRCode_IsManualMode,
          &Field::QRCode_GetMaxCodes, &Field::QRCode_GetCurrentCode, &Field::QRCode_GetParity}},
        {37, {nullptr, &Field::MicroQRCode_GetMask, &Field::MicroQRCode_GetECLevel, &Field::MicroQRCode_IsManualMode}},
        {28,
         {&Field::MicroPDF417_GetErrorLevel, nullptr, &Field::MicroPDF417_GetColumns, &Field::MicroPDF417_GetRows,
          &Field::MicroPDF417_GetRowHeight}},
        {46,
         {&Field::HanXinCode_GetSymbolVersion, &Field::HanXinCode_GetErrorCorrection,
          &Field::HanXinCode_GetMaskPattern}},
        {31, {&Field::RSS_GetType, &Field::RSS_GetRowHeight}},
        {32,
         {&Field::Composite_GetType, &Field::Composite_GetRowHeight, nullptr, &Field::Composite_GetPrimaryLen,
          &Field::Composite_GetSecondaryLen}},
    };
    for (const auto& [symbology, getters] : families) {
        for (std::size_t i = 0; i < getters.size(); ++i) {
            if (!getters[i]) continue;
            QD2DBarCodeData header = {.Symbology = symbology, .Height = 10};
            // Sets one byte of an otherwise zero word, which makes the word 1 on a little-endian
            // machine.
            reinterpret_cast<char*>(&header)[46 + 2 * i] = 1;
            EXPECT_EQ(getters[i](Make(header)), 1) << symbology << " word " << i;
            // The parameter words keep their value and only the symbology moves on by one, so a
            // getter that skipped the symbology check would still answer 1.
            ++header.Symbology;
            EXPECT_EQ(getters[i](Make(header)), 0) << symbology << " word " << i;
            // The right symbology is not enough: a 1D record has to answer 0 as well.
            EXPECT_EQ(getters[i](Make(QDBarCodeData{.Symbology = symbology})), 0);
        }
    }
}

TEST_F(BarcodeField, BoundsMakeRoomForTheReadableLine) {
    QDBarCodeData header = {.X = 100, .Y = 40, .Width = 200, .Height = 80};
    EXPECT_EQ(Make(header).GetBounds(), ORect({100, 40, 299, 119}));

    header.HRVisible = 1;
    // The readable line takes 47 dots on the side that the rotation gives it. Upright, the bottom
    // goes from 119 to 166. After a quarter turn width and height swap and the right edge is 179 +
    // 47 = 226. Upside down the top would be 40 - 47 = -7 and stops at 0. Rotation 4 does not
    // exist and gives an empty rectangle.
    const ORect byRotation[] = {{100, 40, 299, 166}, {100, 40, 226, 239}, {100, 0, 299, 119}, {53, 40, 179, 239}, {}};
    for (const ORect& bounds : byRotation) {
        EXPECT_EQ(Make(header).GetBounds(), bounds);
        ++header.Rotation;
    }
    // The sum would overflow, so the bottom edge stays at the largest value.
    EXPECT_EQ(Make(QD2DBarCodeData{.Y = INT32_MAX, .Height = 9, .HRVisible = 1}).GetBounds().bottom, INT32_MAX);
}

TEST_F(BarcodeField, SizesAreMappedWithTheResolutionOfTheirAxis) {
    UseMappingModel();
    const auto sizes = [&](std::uint16_t rotation) {
        // Upright, 1200 units across are 1200 * 200 / 600 = 400 dots. Turned, the same width runs
        // along the other axis and gives 1200 * 300 / 600 = 600. Bounds stay in units of 1/600
        // inch, so the readable line of 47 dots at 300 dpi adds 94 there.
        const Field field = Make(QD2DBarCodeData{.Width = 1200, .Height = 600, .Rotation = rotation, .HRVisible = 1});
        return std::array{field.GetWidthInPixels(), field.GetHeightInPixels(), field.GetHeightInMillimeters(),
                          field.GetBounds().right, field.GetBounds().bottom};
    };
    EXPECT_THAT(sizes(0), ElementsAre(400, 300, 25, 1199, 599 + 94));
    EXPECT_THAT(sizes(1), ElementsAre(600, 200, 25, 599 + 93, 1199));
}

TEST_F(BarcodeField, FindsTheLeadingApplicationIdentifier) {
    using namespace Code128Option;
    const std::string start = "\xE9\xE6";
    const std::string sscc = "00106141411234567897";
    // An identifier is sought only behind the start bytes or with UCCEAN set. Its value must also
    // have the right length: 00 with 20 characters is found and with 19 is not, unless SingleAI
    // lifts that condition. A tag in place of the digits gives no identifier either.
    const std::tuple<std::uint32_t, std::string, const char*> cases[] = {
        {0, start + sscc, "00"},
        {UCCEAN, "0109506000134352", "01"},
        {0, sscc, ""},
        {0, start + sscc.substr(0, 19), ""},
        {SingleAI, start + sscc.substr(0, 19), "00"},
        {0, start + "00\xB6[TEMPLATE:Name);]", ""},
        {UCCEAN, "42012345", ""},
        {UCCEAN | SingleAI, "42012345", "420"},
        {UCCEAN, "3103000189", "3103"},
        {UCCEAN, "5555", "5555"},
        {UCCEAN | SingleAI, "310", ""},
        {UCCEAN | SingleAI, "", ""},
    };
    for (const auto& [options, data, identifier] : cases) {
        QDBarCodeData header = {.Symbology = Symbology::Code128, .Code128Options = options};
        EXPECT_EQ(Make(header, data).Code128_GetAI(), identifier) << data;
        // The same data and options under another symbology must yield nothing.
        header.Symbology = Symbology::Code39;
        EXPECT_EQ(Make(header, data).Code128_GetAI(), "") << data;
    }
}

TEST_F(BarcodeField, KnowsTheDataMatrixMacros) {
    // The macro needs three things together: ECC 200, the format 05 or 06, and a group separator
    // right behind it. The negative cases below break one of them at a time.
    const auto hasMacro = [&](std::uint16_t ecc, const std::string& format) {
        const QD2DBarCodeData header = {.Symbology = Symbology::DataMatrix, .Parameters = {.DataMatrix = {.ECC = ecc}}};
        return Make(header, "[)>\x1E" + format).DataMatrix_IsECC200PrefixMacro56();
    };
    EXPECT_TRUE(hasMacro(200, "05\x1D") && hasMacro(200, "06\x1Dx"));
    EXPECT_FALSE(hasMacro(140, "05\x1D") || hasMacro(200, "07\x1D") || hasMacro(200, "05"));
}

TEST_F(BarcodeField, ChoosesTheDensestDataMatrixFormat) {
    // The numbers do not rise with the size of the character set: A1 fits format 4, while A1-
    // needs punctuation as well and gets 3. Lower case or a control character leads to 5, and a
    // byte from 0x80 on to 6.
    const std::pair<std::string, int> cases[] = {{"", 1},   {"1 2", 1}, {"A Z", 2},  {"A1-", 3},  {"1/", 3},
                                                 {"A1", 4}, {"a-", 5},  {"\x7F", 5}, {"a\x80", 6}};
    for (const auto& [data, format] : cases) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
        EXPECT_EQ(Field::DataMatrix_ConvertAutoFormatId(bytes, static_cast<int>(data.size())), format) << data;
    }
    // A null pointer counts as empty data, even with a length that claims otherwise.
    EXPECT_EQ(Field::DataMatrix_ConvertAutoFormatId(nullptr, 5), 1);
}

TEST_F(BarcodeField, BringsRSSSizesIntoRange) {
    // Out of range values are replaced, not refused: a row height of 32767 becomes 102, and 1 or
    // 21 segments become 4, while 2 and 20 stand. Type 5 has no segments and answers 0. The space
    // between rows is at most the row height, so 50 becomes 30 for rows of 30.
    const auto sizes = [&](std::uint16_t type, std::uint16_t rowHeight, std::uint16_t segments) {
        const Field field = Make(QD2DBarCodeData{.Symbology = Symbology::RSS,
                                                 .StackedRowsSpace = 50,
                                                 .Parameters = {.RSS = {0, type, rowHeight, segments}}});
        return std::array{field.RSS_GetRowHeight(), field.RSS_GetRowSegments(), field.RSS_GetStackedRowsSpaceHeight()};
    };
    EXPECT_THAT(sizes(6, 32767, 1), ElementsAre(102, 4, 50));
    EXPECT_THAT(sizes(6, 30, 2), ElementsAre(30, 2, 30));
    EXPECT_THAT(sizes(6, 30, 20), ElementsAre(30, 20, 30));
    EXPECT_THAT(sizes(6, 30, 21), ElementsAre(30, 4, 30));
    EXPECT_THAT(sizes(5, 30, 8), ElementsAre(30, 0, 30));
}

TEST_F(BarcodeField, DerivesTheCompositeSizesThatTheRecordLeavesOut) {
    UseMappingModel();
    // The structure size says how many parameter words count. The 13 words below take 26 bytes, so
    // 26 lets the recorded sizes through, and 12 ends after the sixth word and has the rest
    // derived. The width is then 900 * 200 / 600 = 300 dots, and the secondary height is what
    // remains of 400 * 300 / 600 = 200: 200 - 50 - 2 = 148, or 200 - 102 - 6 = 92.
    const auto sizes = [&](std::uint16_t structSize, std::uint16_t type, std::uint16_t rowHeight,
                           std::uint16_t symbology = Symbology::Composite) {
        const Field f = Make(QD2DBarCodeData{
            .Symbology = symbology,
            .Width = 900,
            .Height = 400,
            .NarrowBar = 2,
            .StackedRowsSpace = 17,
            .Parameters = {.Composite = {structSize, type, rowHeight, 3, 0, 0, 11, 12, 13, 14, 15, 16, 4}}});
        return std::array{f.Composite_GetRowSegments(),           f.Composite_GetPrimaryWidth(),
                          f.Composite_GetPrimaryHeight(),         f.Composite_GetSecondaryWidth(),
                          f.Composite_GetSecondaryHeight(),       f.Composite_GetSecondaryRows(),
                          f.Composite_GetSecondaryRowHeight(),    f.Composite_GetSeparatorHeight(),
                          f.Composite_GetStackedRowsSpaceHeight()};
    };
    EXPECT_THAT(sizes(26, 6, 50), ElementsAre(4, 11, 12, 13, 14, 15, 16, 8, 17));
    EXPECT_THAT(sizes(12, 21, 50), ElementsAre(0, 300, 50, 300, 148, 0, 6, 2, 6));
    EXPECT_THAT(sizes(12, 5, 201), ElementsAre(0, 300, 102, 300, 92, 0, 4, 6, 18));
    EXPECT_THAT(sizes(26, 6, 50, Symbology::RSS), Each(0));
}

TEST(QRCodeManual, TurnsMarksIntoModeLettersAndNeedsRoomForTheTerminator) {
    // A mark before a mode letter becomes the separator, except at the very start, where it just
    // goes. After ^B0003 three bytes are copied as they are, so the marks in them survive. After
    // ^K characters are two bytes long, so a 0x5E as second byte is no mark. A doubled mark stands
    // for one.
    const std::pair<const char*, std::string> cases[] = {{"^N123^A45", "N123,A45"},
                                                         {"^B0003^N^^N1", "B0003^N^,N1"},
                                                         {"^K\x83^\x93\xFA^A1", "K\x83^\x93\xFA,A1"},
                                                         {"a^^N^x^", "a^N^x^"},
                                                         {"^B0000", "B0000"},
                                                         {"", ""}};
    for (const auto& [input, expected] : cases) {
        const int length = static_cast<int>(expected.size());
        // The filler makes a missing terminator show, because the comparison below reads up to the
        // first NUL.
        std::vector<char> output(length + 1, '#');
        EXPECT_EQ(Field::QRCodeManual(input, output.data(), length, ','), -1) << input;
        ASSERT_EQ(Field::QRCodeManual(input, output.data(), length + 1, ','), length) << input;
        EXPECT_EQ(output.data(), expected);
    }
}

TEST(QRCodeManual, RefusesInputThatIsCutShort) {
    char output[64];
    // Refused are a count that is missing, has fewer than four digits or carries a sign, a count
    // larger than what follows, half of a two-byte character, and null.
    for (const char* input :
         {"^B", "^B00", "^B0004abc", "^B-001a", "^K\x93\xFA\x93", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(Field::QRCodeManual(input, output, sizeof output, ','), -1) << input;
    }
}

TEST(QRCodeManual, CopiesTheCountedBytesThroughNulsWhenItKnowsTheLength) {
    using namespace std::string_literals;
    // The literal suffix keeps the embedded NUL, which a conversion from a plain character pointer
    // would cut off.
    const std::string input = "^B0003a\0b^N1"s;
    const std::string expected = "B0003a\0b,N1\0"s;
    std::vector<char> output(expected.size(), '#');
    const auto size = static_cast<int>(output.size());
    // Without a length the input ends at the NUL, so only one of the three counted bytes is there.
    EXPECT_EQ(Field::QRCodeManual(input.c_str(), output.data(), size, ','), -1);
    // Eight bytes reach just past the NUL, which is still one short of the count.
    EXPECT_EQ(Field::QRCodeManual(input.data(), 8, output.data(), size, ','), -1);
    ASSERT_EQ(Field::QRCodeManual(input.data(), static_cast<int>(input.size()), output.data(), size, ','), size - 1);
    EXPECT_EQ(std::string(output.begin(), output.end()), expected);

    // The field knows the length of its data, so its own overload also gets past the NUL.
    const Field field(BarcodeData2D(MakeRecord(QD2DBarCodeData{.Symbology = Symbology::QRCode}, input), nullptr),
                      nullptr);
    output.assign(output.size(), '#');
    ASSERT_EQ(field.QRCodeManual(output.data(), size, ','), size - 1);
    EXPECT_EQ(std::string(output.begin(), output.end()), expected);
}

}  // namespace
}  // namespace vornask
