/*
 * Checks how CodePageMapper picks an encoding for a text, keeps the user's order of encodings in
 * line with the model, and turns UTF-16 into printer bytes. Changed settings reach the mapper
 * through InitDoc and a template's encoding through SetOptimization, so the cases call these
 * before they ask again. Applications get the same encodings as a packed block through Escape.
 */
#include "vornask/fonts/code_page_mapper.h"

#include <gtest/gtest.h>

#include "support/recording_device.h"
#include "support/system.h"

namespace vornask::test {
namespace {

using namespace std::string_literals;

PrinterDescription WithEncodings() {
    // The table is indexed by the printer's byte, so '0' is byte 1 and '3' is byte 4. Its literal
    // is in two pieces because \0 directly before 0123 would be read as the octal escape \001, and
    // the count of 5 keeps the leading zero from ending the string.
    return {.fonts = {.encodings = {{.name = "1252", .classes = {"Resident", "TrueType"}, .select = "<27>"},
                                    {.name = "Cyrillic", .classes = {"Resident"}, .mapping = "1251"},
                                    {.name = "UTF-8", .classes = {"TrueType"}},
                                    {.name = "Digits",
                                     .classes = {"OCR"},
                                     .table = std::u16string(u"\0"
                                                             u"0123",
                                                             5)}}}};
}

std::string Translated(const char* encoding, std::u16string_view text, const OString& special = {}) {
    TestPrinter printer(WithEncodings());
    CodePageMapper& mapper = *printer.device.GetCodePageMapper();
    // The filling of x makes the length check fail unless Translate writes the closing zero
    // itself. Translate is given no length, so the text has to end in a zero, as the literals
    // passed here do.
    std::vector<char> out(text.size() * CodePage::kMostBytesPerCharacter + 1, 'x');
    const auto result = mapper.Translate(mapper.MapToPrinterCodePage(encoding), text.data(), out.data(), special);
    EXPECT_EQ(result.length, std::ssize(std::string_view(out.data())));
    return out.data();
}

TEST(CodePageMapper, ChoosesTheFirstEncodingThatTranslatesMost) {
    TestPrinter printer(WithEncodings());
    CodePageMapper& mapper = *printer.device.GetCodePageMapper();
    const struct {
        const char16_t* text;
        const char *encodingClass, *expected;
    } cases[] = {{u"Zürich", "Resident", "1252"},
                 {u"Київ é", "Resident", "Cyrillic"},
                 {u"éж", "Resident", "1252"},
                 {u"東京", "TrueType", "UTF-8"},
                 {nullptr, "Resident", "1252"},
                 {u"東京", "OCR", "Digits"},
                 {u"a", "Unknown", ""}};
    // In "Київ é" 1252 covers the blank and é, but Cyrillic covers five characters and wins. In
    // "éж" each covers one, so the earlier encoding is taken. With no text, or none that can be
    // translated, the first of the class is the answer.
    for (const auto& [text, encodingClass, expected] : cases) {
        EXPECT_EQ(mapper.GetPrinterEncoding(text, encodingClass), expected);
    }
    // With this setting at 1 the first encoding of the class wins, although Cyrillic would cover
    // the whole text.
    printer.device.GetRegistry().SetDWORD("Settings:Fonts/Code Page Select Logic", 1);
    printer.device.InitDoc();
    EXPECT_EQ(mapper.GetPrinterEncoding(u"Київ", "Resident"), "1252");
}

TEST(CodePageMapper, BringsTheUsersOrderIntoLineWithTheModel) {
    TestPrinter printer(WithEncodings());
    PrinterRegistry registry = printer.device.GetRegistry();
    registry.SetMultiString("Settings:Fonts/Encoding", {"Gone", "utf-8"});
    // InitDoc drops the name the model lacks, keeps the user's spelling and appends the missing
    // encodings in the model's order.
    printer.device.InitDoc();
    EXPECT_EQ(registry.GetMultiString("Settings:Fonts/Encoding"),
              (OStringArray{"utf-8", "1252", "Cyrillic", "Digits"}));
    EXPECT_EQ(printer.device.GetCodePageMapper()->GetPrinterEncoding(u"a", "TrueType"), "utf-8");

    // US-ASCII is a subset of 1252, which becomes the preferred encoding; big5 finds no
    // counterpart and is refused.
    EXPECT_TRUE(printer.device.GetCodePageMapper()->SetPrintSystemEncoding("US-ASCII"));
    EXPECT_EQ(printer.device.GetCodePageMapper()->GetPreferredEncoding(), "1252");
    EXPECT_FALSE(printer.device.GetCodePageMapper()->SetPrintSystemEncoding("big5"));
}

TEST(CodePageMapper, WritesTheUsersOrderBackOnlyWhenValidationChangedIt) {
    const TempDir folder;
    PrinterDescription description = WithEncodings();
    description.settingsDirectory = folder.Path();
    const PrinterInfo mine(description), another(description);
    TestPrinter printer(mine);
    PrinterRegistry registry = printer.device.GetRegistry();
    PrinterRegistry elsewhere = another.GetRegistry();
    const OStringArray valid = {"UTF-8", "1252", "Cyrillic", "Digits"};
    const OStringArray newer = {"Digits", "Cyrillic", "1252", "UTF-8"};
    for (const bool changes : {false, true}) {
        // This printer has not seen what another process saved since.
        registry.SetMultiString("Settings:Fonts/Encoding", changes ? OStringArray{"Gone", "UTF-8"} : valid);
        elsewhere.SetMultiString("Settings:Fonts/Encoding", newer);
        printer.device.InitDoc();
        // A valid order must not be written back, since that would undo what was saved elsewhere.
        // A corrected one is written and replaces it. Either way the document uses the order this
        // printer had read, which starts with UTF-8.
        EXPECT_EQ(registry.GetMultiString("Settings:Fonts/Encoding"), changes ? valid : newer);
        EXPECT_EQ(printer.device.GetCodePageMapper()->GetPreferredEncoding(), "UTF-8");
    }
}

TEST(CodePageMapper, ATemplatesEncodingComesFirstForOneDocument) {
    TestPrinter printer(WithEncodings());
    printer.Escape(EscapeCode::SetTemplateInformation, TemplateInformationBlock(0, "encoding=utf-8"));
    printer.device.SetOptimization(Optimization::TemplateFile);
    EXPECT_EQ(printer.device.GetCodePageMapper()->GetPreferredEncoding(), "UTF-8");
    printer.device.InitDoc();
    EXPECT_EQ(printer.device.GetCodePageMapper()->GetPreferredEncoding(), "1252");
}

TEST(CodePageMapper, TranslatesIntoRealCodePages) {
    EXPECT_EQ(Translated("1252", u"Zürich €ж"), "Z\xFCrich \x80?");
    EXPECT_EQ(Translated("Cyrillic", u"ж"), "\xE6");
    // The model does not list shift_jis, yet the name is resolved; "nonsense" cannot be, and its
    // text becomes a question mark.
    EXPECT_EQ(Translated("shift_jis", u"a東"), "a\x93\x8C");
    // The second character is a surrogate pair: two UTF-16 units that must be joined before they
    // give four bytes.
    EXPECT_EQ(Translated("UTF-8", u"ü\U0001F4E6"), "\xC3\xBC\xF0\x9F\x93\xA6");
    EXPECT_EQ(Translated("Digits", u"30x"), "\x04\x01?");
    EXPECT_EQ(Translated("nonsense", u"a"), "?");
}

TEST(CodePageMapper, DoublesMarkersInDataAndLeavesTagsAlone) {
    const OString markers = MarkerCharacters();
    EXPECT_EQ(Translated("850", u"¶\x7F", markers), "\xF4\xF4\x7F\x7F");
    // The marker is doubled as the single byte B6 and not written as UTF-8. The B6 that ends ö is
    // no marker and stays single.
    EXPECT_EQ(Translated("UTF-8", u"¶ö", markers), "\xB6\xB6\xC3\xB6");
    // A marker that opens a tag stays B6, and so does the tag's own text: ü in Clock remains FC.
    // The quoted argument of Data is data again, so there ü becomes 81 and the marker is
    // translated and doubled.
    EXPECT_EQ(Translated("850", u"ü¶[TEMPLATE:Data(\"ü¶\");]¶[Clock:ü();]", markers),
              "\x81\xB6[TEMPLATE:Data(\"\x81\xF4\xF4\");]\xB6[Clock:\xFC();]");
}

TEST(CodePageMapper, FindsTheBestTableAndKeepsItsCodePage) {
    TestPrinter printer;
    CodePageMapper& mapper = *printer.device.GetCodePageMapper();
    const char16_t few[256] = u" ab";
    const char16_t more[256] = u" abc";
    OPointerArray<const char16_t*> tables;
    for (const char16_t* table : {few, more, more}) tables.Push(table);
    // The table few covers two of the four characters and more covers three; of its two equal
    // entries the first, at index 1, is returned.
    EXPECT_EQ(mapper.FindBestEncodingTable(u"abcd", tables), 1);
    EXPECT_EQ(mapper.FindBestEncodingTable(u"ab", tables), 0);
    EXPECT_EQ(mapper.FindCodePage(few), mapper.FindCodePage(few));
}

TEST(CodePageMapper, DescribesAnEncodingToApplications) {
    TestPrinter printer(WithEncodings());
    // A call without a buffer returns the size to provide. Here that is a 6 byte header, 18 bytes
    // of classes, 5 of select and one to even the table, which makes 30, then 256 characters of 2
    // bytes.
    std::string block(printer.device.Escape(EscapeCode::GetEncodingInformation, "1252", nullptr), 'x');
    EXPECT_EQ(printer.device.Escape(EscapeCode::GetEncodingInformation, "1252", block.data()), 30u + 512u);
    const ByteView answer(block);
    const auto header = answer.ReadOrZero<QDEncodingInformation>();
    EXPECT_EQ(answer.String(header.Classes), "Resident,TrueType");
    EXPECT_EQ(answer.String(header.Select), "<27>");
    EXPECT_EQ(answer.ReadOrZero<std::uint16_t>(header.Table + 2 * 0x80), 0x20AC);
    EXPECT_EQ(block[29], 'x');

    // The block up to its table, with x where nothing is written: an empty text, and the byte that evens the table.
    const std::pair<const char*, std::string> cases[] = {
        {"UTF-8", "\x06\0\0\0\0\0TrueType\0x"s}, {"Digits", "\x06\0\0\0\x0C\0OCR\0xx"s}, {"850", "\0\0\0\0\x08\0xx"s}};
    for (const auto& [encoding, expected] : cases) {
        const std::uint32_t size = printer.device.Escape(EscapeCode::GetEncodingInformation, encoding, nullptr);
        std::string written(size, 'x');
        EXPECT_EQ(printer.device.Escape(EscapeCode::GetEncodingInformation, encoding, written.data()), size);
        EXPECT_EQ(written.substr(0, expected.size()), expected) << encoding;
        // Byte 4 is the low byte of the table's offset. UTF-8 has 0 there and no table, so its
        // block ends after the texts.
        EXPECT_EQ(size, expected.size() + (expected[4] != 0 ? 512 : 0)) << encoding;
    }
}

}  // namespace
}  // namespace vornask::test
