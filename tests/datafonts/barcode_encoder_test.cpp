/*
 * Drives the bar-code encoder through BarCodeFont and compares the text and numbers of the record
 * that comes out. A case sets up a header, sometimes with printer capabilities or an encoding, and
 * reads back either the data alone or the whole record. Linear and 2D symbologies take different
 * header types, yet Data serves both. A font can be used again after a call, and some tests depend
 * on what an earlier call left in it.
 */
#include <gmock/gmock.h>

#include "vornask/core/check_digits.h"

#include "barcode_font.h"

namespace vornask::test {
namespace {

using namespace Symbology;
using std::string;

TEST(BarCodeEncoder, FiltersPadsAndCompletesLinearData) {
    // This value makes the encoder go by the length of the data: 13 digits are read as 11 of UPC-A
    // and a supplement of 2, and the check digit 2 is put behind both.
    constexpr std::uint16_t kByLength = 9;
    // Capabilities change the text that is expected. UPC-A "123" is padded to 11 digits without a
    // check digit under 0, while under 1 a full number has its last digit computed anew, so
    // 036000291459 becomes 036000291452.
    const struct {
        QDBarCodeData header;
        std::uint32_t capabilities;
        string text, expected;
    } cases[] = {
        {{.Symbology = Code39}, 0, "abc-1#", "ABC-1"},
        {{.Symbology = Code39, .CheckDigit = 1}, 6, "code 39", "*CODE 39R*"},
        {{.Symbology = Code39}, 6, "#", "*0*"},
        {{.Symbology = Code39FullASCII}, 1, "\x01\x1F !,-./9:;@Z[`z{\x7F\xE9", "$A%E /A/L-./O9/Z%F%VZ%K%W+Z%P%T"},
        {{.Symbology = Code93}, 0, string(70, 'a'), string(60, 'a')},
        {{.Symbology = Codabar}, 0, "A1234b", "1234"},
        {{.Symbology = Codabar}, 1, "A12c34b", "a1234b"},
        {{.Symbology = Codabar}, 1, "1234", "1234"},
        {{.Symbology = DigitPairs}, 1, "123", "0123"},
        {{.Symbology = DigitPairs, .CheckDigit = 1}, 1, "123", "1236"},
        {{.Symbology = DigitPairs, .CheckDigit = 1}, 0, string(130, '1'), '0' + string(126, '1')},
        {{.Symbology = MSIPlessey}, 1, "1234567", "12345674"},
        {{.Symbology = UPCA}, 0, "123", "00000000123"},
        {{.Symbology = UPCA}, 1, "036000291459", "036000291452"},
        {{.Symbology = UPCA, .SupplementalLength = kByLength}, 1, "0360002914512", "03600029145122"},
        {{.Symbology = UPCE, .SupplementalLength = 2}, 1, "942526112", "0425261124"},
        {{.Symbology = EAN13, .SupplementalLength = 5}, 1, "40063813339354495", "400638133393544951"},
        {{.Symbology = EAN8}, 1, "7351353", "73513537"},
        {{.Symbology = PostNet}, 0, "1234567", "001234567"},
        {{.Symbology = USPS4State}, 0, string(22, '1'), "000" + string(22, '1')},
        {{.Symbology = PlanetCode}, 0, "123456789012", "12345678901"},
        {{.Symbology = PlanetCode}, 2, "123456789012", "0123456789012"},
        {{.Symbology = 19}, 0, "ab-1", "0000AB1"},
        {{.Symbology = 23}, 0, "xcd", "C"},
        {{.Symbology = 63}, 7, "a\xFF", "a\xFF"},
        {{.Symbology = EAN8}, 1, "a\x7F[Clock:", "a\x7F[Clock:"},
        {{.Symbology = EAN8}, 1, "", ""},
    };
    // The 130 ones show the rule of pairs under capabilities 0: they come out as a 0 and 126 ones,
    // 127 digits in all, an odd count that one check digit makes even. In the Code 39 case the
    // values of CODE 39 add up to 113, and 113 mod 43 is 27, the letter R.
    for (const auto& [header, capabilities, text, expected] : cases) {
        EXPECT_EQ(BarCodeFont({.record = header}, capabilities).Data(text), expected) << header.Symbology;
    }
}

TEST(BarCodeEncoder, PrefixesAndWraps2DData) {
    // An octal escape ends after three digits, so "\03601" is the record separator followed by the
    // text 01. A hexadecimal escape would swallow the digits.
    const string envelope = "[)>\03601\03596";
    const struct {
        std::uint16_t symbology;
        QD2DParameters parameters;
        string text, expected;
    } cases[] = {
        {QRCode, {.QRCode = {.ManualMode = 'B', .FNC1 = 1}}, "HELLO", "^1^B0005HELLO"},
        {MicroQRCode, {.QRCode = {.ManualMode = 'N'}}, "12", "^N12"},
        {DataMatrix, {.DataMatrix = {.ECC = 200, .AutoFormatID = 0x105}}, "A", "^5A"},
        {DataMatrix, {.DataMatrix = {.ECC = 200, .AutoFormatID = 5}}, "A", "A"},
        {RSS, {.RSS = {.Type = 4}}, "1x2", "0000000000012"},
        {Composite, {.RSS = {.Type = 5}}, "|A|C", "0A|C"},
        {MaxiCode,
         {.MaxiCode = {.Mode = 2}},
         "123456789;840;001;1Z",
         envelope + "123456789\035840\035001\0351Z" + string(10, '\035') + "\036\004"},
        {MaxiCode,
         {.MaxiCode = {.Mode = 3}},
         envelope + "a;\035\036\004",
         envelope + "a;" + string(13, '\035') + "\036\004"},
        {MaxiCode, {.MaxiCode = {.Mode = 2}}, "[)>", "[)>" + string(13, '\035') + "\036\004"},
        {MaxiCode, {.MaxiCode = {.Mode = 4}}, "a;b", "a;b"},
    };
    // In MaxiCode modes 2 and 3 the group separators are topped up to 13 before the closing bytes:
    // the first case brings 3 and gets 10 more. Semicolons become separators only where the
    // envelope is added; data that already begins with "[)>" keeps them. Mode 4 passes its text
    // through.
    for (const auto& [symbology, parameters, text, expected] : cases) {
        BarCodeFont font({.record = QD2DBarCodeData{.Symbology = symbology, .Parameters = parameters}});
        EXPECT_EQ(font.Data(text), expected);
    }
}

TEST(BarCodeEncoder, TellsAMarkerFromTheLastByteOfAUtf8Character) {
    const QD2DBarCodeData header = {.Symbology = QRCode, .Parameters = {.QRCode = {.ManualMode = 'B'}}};
    for (const std::uint32_t utf8 : {kUtf8CodePage, std::uint32_t{CP_UTF8}}) {
        BarCodeFont font({.record = header, .encoding = utf8});
        // The count after ^B is in bytes, not letters: 4 for "Malm", 2 for the accented letter and
        // 3 for "[2]" make 9.
        EXPECT_EQ(font.Data("Malm\xC3\xB6[2]"), "^B0009Malm\xC3\xB6[2]") << utf8;
        // Here 0xC2 0xB6 is the paragraph sign itself, so the bracket behind it does open a marker
        // and the data stays as it is. Telling the two apart takes a look at the byte before 0xB6.
        EXPECT_EQ(font.Data("\xC2\xB6[Clock:"), "\xC2\xB6[Clock:") << utf8;
        // Code 128 drops the letter, which it cannot carry.
        BarCodeFont code128({.record = QDBarCodeData{.Symbology = Code128}, .encoding = utf8});
        EXPECT_EQ(code128.Data("\xC3\xB6["), code128.Data("[")) << utf8;
    }
    // Without a UTF-8 encoding 0xB6 is a character of its own, so the same bytes that were a
    // letter above now count as a marker, and no ^B is put in front.
    EXPECT_EQ(BarCodeFont({.record = header}).Data("\xC3\xB6["), "\xC3\xB6[");
}

TEST(BarCodeEncoder, PlacesAndSizesTheSymbol) {
    // The run is 80 wide and 50 high at (500, 400), and each quarter turn moves the corner: up by
    // 80 to y 320, then left by 80 and up by 50 to (420, 350), then left by 50 to x 450.
    const OPoint corners[] = {{500, 400}, {500, 320}, {420, 350}, {450, 400}};
    BarCodeFont font({.record = QDBarCodeData{.Symbology = Code39, .NarrowBar = 3, .Rotation = 1}});
    for (int rotation = 0; rotation < 4; ++rotation) {
        const auto record = font.Linear("1", rotation);
        EXPECT_EQ((OPoint{record->X, record->Y}), corners[rotation]);
        // The header's own Rotation of 1 ends up in the high byte, with the turn of the run in the
        // low one.
        EXPECT_EQ(record->Rotation, 0x100 + rotation);
        EXPECT_THAT((std::array{record->NarrowSpace, record->WideBar, record->WideSpace}),
                    testing::ElementsAre(3, 7, 7));
    }
    EXPECT_EQ(font.Linear("1")->Width, 80);
    // The data here is a marker, and its record does not take over the 80 dots of the run.
    EXPECT_EQ(font.Linear("\xB6[")->Width, 25);

    const auto postal =
        BarCodeFont({.record = QDBarCodeData{.Symbology = USPS4State, .NarrowBar = 2}, .highDensity = true})
            .Linear("1");
    EXPECT_EQ((OSize{postal->Width, postal->Height}), (OSize{1, 54}));
    EXPECT_EQ(postal->WideBar, 6);
    EXPECT_EQ(postal->CheckDigit, 1);
}

TEST(BarCodeEncoder, WritesWhatItFindsIntoTheHeader) {
    BarCodeFont codabar({.record = QDBarCodeData{.Symbology = Codabar}}, 1);
    // This call is made for its side effect: it leaves B and D in the font as start and stop
    // letters, and the next data, which brings none, is wrapped in them. Without it "2" would have
    // no letters to take.
    codabar.Linear("B1D");
    EXPECT_EQ(codabar.Data("2"), "b2d");

    BarCodeFont upc({.record = QDBarCodeData{.Symbology = UPCA, .SupplementalLength = 1}});
    // The length of the data decides over the header's 1: 14 digits are 3 more than the 11 of
    // UPC-A, which gives a supplement of 5, and 11 digits leave none.
    EXPECT_EQ(upc.Linear(string(14, '1'))->SupplementalLength, 5);
    EXPECT_EQ(upc.Linear(string(11, '1'))->SupplementalLength, 0);

    const auto composite = BarCodeFont({.record = QD2DBarCodeData{.Symbology = Composite}}).TwoD("123|ABC");
    const auto& parts = composite->Parameters.Composite;
    // The linear part "123" is counted after it has been padded to 13 digits, the 2D part "ABC" as
    // it stands. The lengths are needed because the bar between the parts is not kept in the data.
    EXPECT_THAT((std::array{parts.PrimaryLen, parts.SecondaryLen, parts.RowHeight}), testing::ElementsAre(13, 3, 50));

    for (const auto& [layers, type] : {std::array<std::uint16_t, 2>{0, 0}, {3, 1}, {4, 2}, {33, 0}}) {
        const QD2DBarCodeData header = {.Symbology = Aztec, .Parameters = {.Aztec = {.Layers = layers}}};
        EXPECT_EQ(BarCodeFont({.record = header}).TwoD("a")->Parameters.Aztec.Type, type);
    }
}

TEST(BarCodeEncoder, ReadsFunctionCharactersOnlyInFontsThatHaveThem) {
    const QD2DBarCodeData header = {.Symbology = PDF417};
    EXPECT_EQ(BarCodeFont({.record = header}).Data("\\0d"), "\\0d");

    BarCodeFont font({.record = header, .functionCharacters = true});
    // Reading from the left, \0d becomes a carriage return, \00 vanishes, and a doubled backslash
    // becomes a single one that no longer starts a code, so 1D stays text. \1g is no hex number
    // and the last backslash has nothing behind it, so both stay.
    EXPECT_EQ(font.Data("a\\0d\\00\\\\1D\\1g\\"), "a\r\\1D\\1g\\");
    // The setting is changed after the font was built and still takes effect on the next call;
    // from then on the backslash is an ordinary character.
    font.model.GetRegistry().SetString("Settings:Data Fonts/Escape Character", "~");
    EXPECT_EQ(font.Data("\\0d~1D"), "\\0d\x1D");

    // Data that comes to nothing becomes "0" only where the symbology has a rule of length.
    EXPECT_EQ(font.Data("~00"), "");
    const QD2DBarCodeData matrix = {.Symbology = DataMatrix};
    EXPECT_EQ(BarCodeFont({.record = matrix, .functionCharacters = true}).Data("\\00"), "0");
}

TEST(BarCodeEncoder, CountsFunctionsAsCharactersOfAnyRange) {
    // The count covers the run at the start, and the bounds may come in either order. The
    // characters 1, ^1 and 2 make 3; ^5 is no function, so its caret ends the run. In the next
    // line the caret is itself within the range and counts.
    EXPECT_EQ(DataFontEncoder_BarCode::CountCharactersInRange("1^12^5", '9', '0'), 3);
    EXPECT_EQ(DataFontEncoder_BarCode::CountCharactersInRange("A^B^", 'A', '_'), 4);
}

TEST(CheckDigits, ExpandEveryFormOfUPCE) {
    // The last digit tells where the zeros go: 2 gives 12 2 0000 345, 3 gives 123 00000 45, 4
    // gives 1234 00000 5, and 9 gives 12345 0000 9. The leading 0 stays in front, and the 11
    // digits carry no check digit.
    EXPECT_EQ(UPCE_Expand("0123452"), "01220000345");
    EXPECT_EQ(UPCE_Expand("0123453"), "01230000045");
    EXPECT_EQ(UPCE_Expand("0123454"), "01234000005");
    EXPECT_EQ(UPCE_Expand("0123459"), "01234500009");
}

}  // namespace
}  // namespace vornask::test
