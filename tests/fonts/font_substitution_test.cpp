/*
 * Checks which requested faces a printer replaces by a downloaded font or an alias, and what it
 * reports and picks for a request. Printer() describes one printer with fonts of several kinds; a
 * TestPrinter made from it is asked through the escape codes or straight through its device. While
 * a document is open the device holds to the downloaded fonts it started with, so a changed
 * setting shows only after EndDoc.
 */
#include "sample_fonts.h"
#include "support/recording_device.h"

namespace vornask::test {
namespace {

DownloadedFont BitmapWith(std::u16string characters) {
    // Sizing the text first guarantees a full table: the space takes place 0, the characters
    // follow from 1, and the rest stays U+0000.
    characters.resize(CodePage::kTableSize);
    return {.name = "Dots",
            .type = DownloadedFont::kBitmap,
            .cellHeight = 20,
            .characterHeight = 15,
            .averageWidth = 10,
            .encodingTable = u" " + characters.substr(0, CodePage::kTableSize - 1)};
}

PrinterDescription Printer() {
    PfmDescription outline = Outline("O");
    outline.abilities = FontAbility::Condensed;
    PrinterDescription printer = PrinterWith({outline, Bitmap("B", 20, 3)});
    FontCatalog& fonts = printer.fonts;
    fonts.rotateAnyAngle = true;
    fonts.groups[0].flags = 0x88000004;
    fonts.aliases = {{.name = "Screen", .baseName = "P B", .scalable = true},
                     {.name = std::string(31, 'x'), .baseName = "P O"}};
    fonts.downloaded = {
        {.name = "Sans"}, BitmapWith(u"abc"), BitmapWith(u"abcde"), {.name = "Void", .type = DownloadedFont::kBitmap}};
    fonts.dataFonts = {{.name = "Code", .record = QDBarCodeData{.Symbology = 3}}};
    fonts.encodings = {{.name = "1252", .classes = {"TrueType"}}, {.name = "1251", .classes = {"TrueType"}}};
    printer.capabilities.Symbologies[3].Capabilities = 0x10000002;
    return printer;
}

std::string RequestBlock(std::string_view face) {
    QDFontRequest request = {.Size = sizeof request, .Weight = FW_NORMAL, .Height = 120};
    face.copy(request.FaceName, sizeof request.FaceName);
    return std::string(BytesOf(request));
}

TEST(FontSubstitution, KnowsDownloadedFontsAndAliases) {
    TestPrinter printer(Printer());
    // The alias has 31 characters and the name asked for has 32, so they match only because a face
    // is cut to 31.
    const std::pair<std::string, bool> kCases[] = {
        {"Sans", true}, {"screen", true}, {std::string(32, 'x'), true}, {"Serif", false}, {"Sa*ns", false}};
    for (const auto& [face, substituted] : kCases) {
        EXPECT_EQ(printer.Escape(EscapeCode::IsFontSubstituted, RequestBlock(face)), substituted) << face;
        EXPECT_EQ(printer.device.IsPotentialFontSubstitution(face), substituted) << face;
    }
    EXPECT_FALSE(printer.device.IsFontSubstitution(Request(u"Sans", 0, FW_BOLD)));
    EXPECT_EQ(printer.device.Escape(EscapeCode::IsFontSubstituted, nullptr, nullptr), 0u);
}

TEST(FontSubstitution, MayBeSoForANameThatEndsInItsOnlyAsterisk) {
    TestPrinter printer(Printer());
    const std::pair<std::string, bool> kCases[] = {{"Serif*", true},   {"*", true},       {"", true},
                                                   {"Se*rif*", false}, {"*Serif", false}, {"Sa*ns*", false}};
    for (const auto& [face, potential] : kCases) {
        EXPECT_EQ(printer.device.IsPotentialFontSubstitution(face), potential) << '"' << face << '"';
    }
}

TEST(FontSubstitution, KeepsTheDownloadedFontsOfADocumentToItsEnd) {
    const PrinterInfo info(Printer());
    TestPrinter source(info);
    source.StartDoc();
    source.device.GetRegistry().SetBool("Settings:Fonts/In Use/Sans", false);
    EXPECT_TRUE(source.device.IsFontSubstitution(Request(u"Sans")));
    source.EndDoc();
    EXPECT_FALSE(source.device.IsFontSubstitution(Request(u"Sans")));
}

TEST(FontInfo, DescribesTheFontThatStandsForARequest) {
    TestPrinter printer(Printer());
    printer.layer.EnumerateFontMetrics();
    // Bitmaps grow in whole steps: "P B" is 20 high, so 60 gives 3, and "Screen" stands for it at
    // 80 by 24, which gives 80 / 20 = 4 and 24 / 12 = 2. For "Dots" the negative height is
    // compared with the 15 dots of a character, not the 20 of its cell: 60 / 15 = 4, and 25 / 10
    // rounds up to 3. "Void" has no sizes to divide by and keeps the default factors.
    const struct {
        const char16_t* face;
        std::int32_t height, width;
        QDFontInfo info;
    } kCases[] = {
        {u"P O (Cond.)", 50, 0, {.Kind = 1, .Sizing = 2, .Abilities = 0x88000003, .XMagnification = 32768}},
        {u"P O", 0, 0, {.Kind = 1, .Sizing = 2, .Abilities = 0x88000003}},
        {u"P B", 60, 0, {.Kind = 1, .Sizing = 1, .Abilities = 0x88000001, .XFactor = 3, .YFactor = 3}},
        {u"Screen", 80, 24, {.Kind = 5, .Sizing = 1, .Abilities = 0x88000001, .XFactor = 2, .YFactor = 4}},
        {u"P-Code", 0, 0, {.Kind = 6, .Sizing = 2, .Abilities = 0x10000001}},
        {u"Sans", 10, 10, {.Kind = 3, .Sizing = 4, .Abilities = 3}},
        {u"Dots", -60, 25, {.Kind = 3, .Sizing = 1, .Abilities = 3, .XFactor = 3, .YFactor = 4}},
        {u"Void", INT32_MIN, 1, {.Kind = 3, .Sizing = 1, .Abilities = 3}},
        {u"Serif", 10, 0, {}},
    };
    for (const auto& [face, height, width, expected] : kCases) {
        LOGFONTW request = Request(face, height);
        request.lfWidth = width;
        // The stray Kind shows that the struct is rewritten even for an unknown face. Without a
        // request it is left as it was, though 20 is still returned.
        QDFontInfo info = {.Size = 0, .Kind = 99};
        EXPECT_EQ(printer.Escape(EscapeCode::GetFontInfo, request, &info), 20u);
        EXPECT_EQ(BytesOf(info), BytesOf(expected)) << OString(face).Narrow();
    }
    QDFontInfo untouched = {.Size = 0};
    EXPECT_EQ(printer.device.Escape(EscapeCode::GetFontInfo, nullptr, &untouched), 20u);
    EXPECT_EQ(untouched.Size, 0);
}

TEST(DownloadedFontMapping, ChoosesWhatTranslatesMostOfTheText) {
    TestPrinter printer(Printer());
    const DownloadedFont* fonts = printer.device.GetModel()->GetDescription().fonts.downloaded.data();
    // Both "Dots" fonts cover "cab", and the earlier one wins. For "abcdef" the second translates
    // five characters against three and wins although 'f' is in neither. A font that translates
    // nothing is not chosen, and the stale mapping has to be cleared then.
    const struct {
        const char16_t* face;
        const char16_t* text;
        const DownloadedFont* font;
        const char* encoding;
    } kCases[] = {
        {u"Sans", u"abc", fonts, "1252"},    {u"Sans*", u"\u0416", fonts, "1251"}, {u"Dots", u"cab", fonts + 1, ""},
        {u"Dots", u"abcdef", fonts + 2, ""}, {u"Void", u"a", nullptr, ""},         {u"Serif", u"a", nullptr, ""},
    };
    for (const auto& [face, text, font, encoding] : kCases) {
        DownloadedFontMapping mapping = {fonts, nullptr, "stale"};
        EXPECT_EQ(printer.device.GetDownloadedFontMapping(Request(face), text, mapping), font != nullptr);
        EXPECT_EQ(mapping.font, font);
        EXPECT_EQ(mapping.codePage != nullptr, font != nullptr);
        EXPECT_EQ(mapping.encoding, encoding);
    }
}

TEST(SymbolFont, CharactersBecomeTheirBytes) {
    char16_t text[] = u"\uF041\uF141A\uF0FF\uEFFF";
    prtdev::ConvertSymbolCharSet(text);
    EXPECT_EQ(std::u16string(text), u"A\uF141A\u00FF\uEFFF");
}

}  // namespace
}  // namespace vornask::test
