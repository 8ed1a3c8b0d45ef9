/*
 * Checks the list of fonts that FontManager builds from a printer description and its settings,
 * the faces the layer makes of it, the searches in it and its copy in the data cache. Listed does
 * the common work: it stores the settings, then enumerates, so a case only compares the result.
 * The model's own fonts appear last first, which the expected orders rely on. The cache cases
 * compare stored bytes exactly and then damage them to see the copy refused.
 */
#include "vornask/fonts/font_manager.h"

#include <random>

#include "sample_fonts.h"
#include "support/recording_device.h"

namespace vornask::test {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

constexpr std::uint16_t kBothWidths = FontAbility::Condensed | FontAbility::Expanded;
// Admits sizes of one half and one and a half, 128 and 384 where 256 is the natural size.
constexpr std::uint16_t kHalfSteps = 0x10;

/// A printer whose fonts are listed, with these font settings turned on.
struct Listed : TestPrinter {
    // The settings have to be stored before EnumerateFontMetrics, which reads them while it builds
    // the list. The percentages are there for every case but add entries only when "Scalable::
    // Enumerate Percentages" is on.
    explicit Listed(const PrinterDescription& printer, const Lines& settings = {}) : TestPrinter(printer) {
        for (const std::string& name : settings) registry.SetBool("Settings:Fonts/" + name, true);
        registry.SetString("Settings:Fonts/Scalable:: Percentages", "75,150");
        layer.EnumerateFontMetrics();
    }

    // Initialized before the constructor's body runs, which already writes through it.
    PrinterRegistry registry = device.GetRegistry();
    FontManager& fonts = *layer.GetFontManager();
};

template <class Change>
PfmDescription With(PfmDescription font, Change change) {
    change(font);
    return font;
}

TEST(FontList, HoldsTheVariantsThatFontAndSettingsAllow) {
    // The width stands before the height, so "(Cond.) 256x512" is twice as high but no wider.
    // Without kHalfSteps a condensed bitmap width must be a whole multiple, which rules out
    // 384x768 and 128x256.
    const struct {
        std::vector<PfmDescription> fonts;
        Lines settings;
        Lines listed;
    } kCases[] = {
        {{Bitmap("B", 20, 3 | kBothWidths)},
         {},
         {"P B 768x768", "P B (Cond.) 256x512", "P B 512x512", "P B (Exp.) 512x256", "P B"}},
        {{Bitmap("B", 20, 2 | kHalfSteps | FontAbility::Condensed)},
         {},
         {"P B (Cond.) 256x512", "P B 512x512", "P B 384x384", "P B (Cond.) 128x256", "P B 128x128", "P B"}},
        {{Bitmap("B", 20, 3 | kBothWidths), Bitmap("B", 30)},
         {"Bitmap:: Enumerate as Scalable", "Scalable:: Enumerate Percentages"},
         {"P B (Exp.) 512x256", "P B (Cond.) 128x256", "P B"}},
        {{Outline("O"), Outline("N (Cond.)")},
         {"Scalable:: Enumerate Percentages"},
         {"P N (Cond.)", "P O (150%) 384x256", "P O (75%) 192x256", "P O"}},
        {{With(Outline("O", GREEK_CHARSET), [](auto& font) { font.simulations = 0x09; })},
         {},
         {"P O #161", "P O bold #161", "P O italic #161", "P O bold italic #161"}},
        {{Outline("O", RUSSIAN_CHARSET), Outline("O")},
         {"Multiple Character Sets:: List Separately"},
         {"P O WE", "P O", "P O #204", "P O CYR #204"}},
        {{Outline(std::string(40, 'x'))}, {}, {"P " + std::string(29, 'x')}},
        {{With(Outline("Backwards"), [](auto& font) { font.lastChar = 1; }), Outline("O")}, {}, {"P O"}},
        {{}, {"Utility:: Printer Commands", "Utility:: Driver Commands"}, {"P-Driver Commands", "P-Printer Commands"}},
    };
    // Percentages apply to the outline that is not condensed already: 150 gives 384 of 256.
    // Enumerated as scalable, two bitmap sizes fall into one entry. A name is cut to 31 characters
    // including its prefix, and a font with a reversed character range is left out without harm to
    // the next one.
    for (const auto& [fonts, settings, listed] : kCases) {
        EXPECT_EQ(Listing(Listed(PrinterWith(fonts), settings).fonts), listed);
    }
}

TEST(FontList, KeepsTheBetterOfTwoFontsOfOneName) {
    const auto named = [](PfmDescription font, const char* select) {
        font.select = select;
        return font;
    };
    const PfmDescription simulating = With(Outline("F"), [](auto& font) { font.simulations = FontSimulation::Bold; });
    const PfmDescription bold = With(Outline("F"), [](auto& font) { font.weight = FW_BOLD; });
    const struct {
        PfmDescription first, second;
        bool limit;
        std::string kept;
    } kCases[] = {
        {Outline("F"), Outline("F"), false, "1"},
        {Outline("F"), Bitmap("F"), false, "2"},
        {Bitmap("F"), Outline("F"), false, "1"},
        {simulating, bold, false, "21"},
        {bold, simulating, false, "21"},
        {Bitmap("F", 40), Bitmap("F", 20, 2), false, "221"},
        {Bitmap("F", 40), Bitmap("F", 20, 2), true, "21"},
        {Bitmap("F", 20, 2), Bitmap("F", 48), true, "21"},
        {Bitmap("F", 20, 2), Bitmap("F", 49), true, "211"},
    };
    // Each digit of kept tells which font an entry came from, in list order. Of two equal fonts
    // the first stays; a bitmap font displaces an outline, and a real bold the simulated one, in
    // either order. With the limit on, a magnified font gives way to one near its size: 20 doubled
    // is 40, which is dropped beside 40 or 48 dots but stays beside 49.
    for (const auto& [first, second, limit, kept] : kCases) {
        PrinterDescription printer = PrinterWith({named(first, "1"), named(second, "2")});
        printer.fonts.bitmapMagnificationLimit = limit;
        const Listed listed(printer);
        std::string selects;
        for (const FontMetrics& font : listed.fonts) selects += font.GetFontSelect().Narrow();
        EXPECT_EQ(selects, kept);
    }
}

TEST(FontList, IsTheSameAsWhenEachFontIsComparedWithAllOthers) {
    // The default seed is fixed, so a failure can be repeated. Twelve names and four heights for
    // 300 fonts force many collisions.
    std::minstd_rand random;
    std::vector<PfmDescription> fonts;
    for (int i = 0; i < 300; ++i) {
        PfmDescription font = Bitmap(std::to_string(random() % 12), static_cast<std::int16_t>(10 + random() % 4 * 10));
        font.scalable = random() % 3 == 0;
        font.abilities = static_cast<std::uint16_t>(random() % 4);
        font.charSet = random() % 2 ? ANSI_CHARSET : GREEK_CHARSET;
        font.select = std::to_string(i);
        fonts.push_back(font);
    }
    PrinterDescription printer = PrinterWith(fonts);
    printer.fonts.bitmapMagnificationLimit = true;

    // The reference list takes the same fonts in the same order, one by one through AddFiltered.
    // Each bitmap font enters at every whole size up to its limit, and an ability of 0 counts as
    // 1.
    FontManager walked;
    for (const PfmDescription& font : fonts) {
        const int most = font.scalable ? 1 : std::max<int>(font.abilities, 1);
        for (std::uint16_t size = 256; size <= most * 256; size += 256) {
            auto entry = std::make_unique<FontMetrics>(
                Entry(font, {.fonts = {.prefix = "P", .bitmapMagnificationLimit = true}}));
            entry->Magnify(size, size, "");
            walked.AddFiltered(std::move(entry));
        }
    }
    const Listed listed(printer);
    ASSERT_EQ(Listing(listed.fonts), Listing(walked));
    const FontMetrics* other = walked.GetHead();
    // Names and sizes alone would not show which of two duplicates survived, so the select
    // strings, unique for each font, are compared too. The ASSERT_EQ above guarantees equal
    // lengths; otherwise other could run out and be null here.
    for (const FontMetrics& font : listed.fonts) {
        EXPECT_EQ(font.GetFontSelect(), std::exchange(other, walked.GetNext(other))->GetFontSelect());
    }
}

TEST(FontList, ListsAliasesAndVerticalFontsAndMapsThemOnce) {
    PfmDescription kanji = Outline("K", SHIFTJIS_CHARSET);
    kanji.displayFont = "One,Two";
    PrinterDescription printer = PrinterWith({kanji, Bitmap("B")});
    printer.fonts.verticalText = true;
    printer.fonts.aliases = {{.name = "Screen", .baseName = "P B", .scalable = true, .nominalWidthScale = 0.75f}};
    Listed listed(printer);
    // The alias keeps the height of 256 and takes 0.75 of the width, 192.
    EXPECT_THAT(Listing(listed.fonts), ElementsAre("Screen 192x256", "P B", "P K #128", "@P K #128"));

    const std::string key = "LOCAL:Pellatrix Settings/Screen Font Mapping/@P K";
    PrinterRegistry otherView = listed.registry;
    otherView.SetView(1);
    // The display fonts are split at the comma, and each gets the @ of the vertical face.
    EXPECT_EQ(otherView.GetMultiString(key), (OStringArray{"@One", "@Two"}));
    listed.registry.SetMultiString(key, {"Mine"});
    listed.layer.EnumerateFontMetrics();
    // A mapping that exists already is the user's and survives a second enumeration, which also
    // must not double the four entries.
    EXPECT_EQ(listed.registry.GetMultiString(key), OStringArray{"Mine"});
    EXPECT_EQ(listed.fonts.GetCount(), 4);
}

TEST(FontList, AddsDownloadedAndCustomFontsUnlessTheRibbonCannotPrintThem) {
    PrinterDescription printer = PrinterWith({Bitmap("B")});
    printer.fonts.dataFonts = {{.name = "Code", .record = QDBarCodeData{}}};
    printer.fonts.downloaded = {{.name = "Sans"}, {.name = "Signs"}};
    printer.fonts.optional = {{.name = "Mine",
                               .screenFontName = "Sans",
                               .bitmap = true,
                               .size = 100,
                               .codePage = 866,
                               .file = {.path = "E:M"}}};
    printer.fonts.screenFonts = {
        {.name = "Sans", .height = 1024, .widths = {{u'\u0391', 100}}, .charSets = {GREEK_CHARSET}},
        {.name = "Signs", .charSets = {ANSI_CHARSET, SYMBOL_CHARSET}}};
    Listed listed(printer, {"Downloaded:: List as Printer Fonts"});
    // Signs gets no entry; its screen font has SYMBOL_CHARSET among its sets. Code page 866 gives
    // Mine the Russian set, 204.
    ASSERT_THAT(Listing(listed.fonts), ElementsAre("P-Code", "P B", "Sans* #161", "Mine #204"));
    // Face 3 is Sans*. Its width of 100 was given for a height of 1024 and comes back doubled, as
    // for 2048.
    EXPECT_EQ(listed.layer.GetFontMetrics(3)->GetUnicodeCharWidth(u'\u0391'), 200);
    EXPECT_EQ(listed.registry.GetString("CURRENT_USER:Software/Microsoft/Shared Tools/Font Mapping/Sans*"), "Sans");
    TextData text;
    text.InitializeFromCustomFont(*listed.fonts.GetTail(), *listed.device.GetOptionalFontManager());
    EXPECT_EQ(text.GetFilePath(), "E:M");

    printer.kind = PrinterKind::ThermalCard;
    printer.ribbons = {{.front = {.blackResin = false}}};
    // Without black resin on the front, only the data font is left.
    EXPECT_THAT(Listing(Listed(printer, {"Downloaded:: List as Printer Fonts"}).fonts), ElementsAre("P-Code"));
}

TEST(FontList, KnowsADownloadedFontByItsOneAsteriskAtTheEnd) {
    const std::pair<const char16_t*, bool> cases[] = {{u"Sans*", true},  {u"*", true},      {u"", false},
                                                      {u"Sans", false},  {u"*Sans", false}, {u"Sa*ns*", false},
                                                      {u"Sans**", false}};
    // The first asterisk has to be the last character, which refuses "Sans**" as well as "Sa*ns*".
    for (const auto& [name, downloaded] : cases) {
        EXPECT_EQ(FontManager::IsDownloadedFontEnumeration(name), downloaded) << OString(name).ToUtf8();
    }
}

TEST(FontList, LeadsFromAnEntryBackToItsDataFont) {
    for (const auto& [prefix, suppressed] : {std::pair("P", false), {"", false}, {"P", true}}) {
        PrinterDescription printer = {.fonts = {.prefix = prefix, .suppressDataFontPrefix = suppressed}};
        printer.fonts.dataFonts = {{.name = std::string(40, 'x')}, {.name = "PDF 2"}, {.name = "PDF", .unicode = true}};
        Listed listed(printer);
        EXPECT_EQ(listed.fonts.GetCount(), 16);
        ASSERT_EQ(listed.layer.GetFontCount(), 3);
        // Face 1 belongs to the data font described last, hence 3 - face. The names are chosen to
        // mislead a lookup: "PDF" begins "PDF 2", and the 40 characters do not fit into a face
        // name.
        for (int face = 1; face <= 3; ++face) {
            const DataFont* font = listed.fonts.GetDataFont(listed.layer.GetFontMetrics(face)->GetFontMetrics());
            ASSERT_NE(font, nullptr);
            EXPECT_EQ(font->GetFontName(), printer.fonts.dataFonts[3 - face].name);
        }
    }
}

TEST(FontList, FindsTheNearestStyleAndThenTheNearestSize) {
    const auto heightOf = [](const FontMetrics* font) {
        // Returns the entry to its natural size first, as an earlier search may have left it
        // scaled. Points are 1/72 inch, converted here at 203 dots per inch.
        font->ScaleFont(0, 0);
        return MathUtility::Round(font->GetPointSize() * 203 / 72);
    };
    const PfmDescription slanted = With(Bitmap("B", 50), [](auto& font) { font.italic = true; });
    for (const Lines& settings : {Lines{}, {"Bitmap:: Enumerate as Scalable"}}) {
        const Listed listed(PrinterWith({Bitmap("B", 20), Bitmap("B", 40), Bitmap("B", 30), slanted}), settings);
        EXPECT_EQ(heightOf(listed.fonts.FindBestSubstitution(Request(u"P B", 40))), 40);
        EXPECT_EQ(heightOf(listed.fonts.FindBestSubstitution(Request(u"P B", -60))), 30);
        // Style outranks size: the italic font is exactly 50 high, yet an upright one is chosen.
        EXPECT_FALSE(listed.fonts.FindBestSubstitution(Request(u"P B", 50, FW_BOLD))->IsItalic());
        EXPECT_EQ(listed.fonts.FindBestSubstitution(Request(u"P C")), nullptr);
        // This search goes by height alone and does return the italic font.
        EXPECT_EQ(heightOf(listed.fonts.FindBestMatchingRasterFontByHeight(50)), 50);
        // The tail is the font of 20 dots. It is exchanged for the one of 40 only when bitmap
        // fonts are listed as scalable.
        EXPECT_EQ(heightOf(listed.fonts.FindSimulatedScalableBitmapFont(listed.fonts.GetTail(), 40)),
                  settings.empty() ? 20 : 40);
    }
}

TEST(FaceList, HasOneFaceForAllCharacterSetsOfAName) {
    const PrinterDescription printer = PrinterWith({Outline("O", RUSSIAN_CHARSET), Outline("O")});
    Listed joined(printer);
    ASSERT_EQ(joined.layer.GetFontCount(), 1);
    // An offset other than 0 shows that the joined face carries a list of character sets. Faces
    // count from 1, so 0 and 2 give null.
    EXPECT_EQ(joined.layer.GetFontMetrics(1)->GetIFIMETRICS()->dpCharSets, 704);
    EXPECT_EQ(joined.layer.GetFontMetrics(0), nullptr);
    EXPECT_EQ(joined.layer.GetFontMetrics(2), nullptr);
    // Four entries make three faces, because the two plain "P O" entries share one.
    EXPECT_EQ(Listed(printer, {"Multiple Character Sets:: List Separately"}).layer.GetFontCount(), 3);
}

class CachedFontList : public testing::Test {
protected:
    static PrinterDescription Printer() {
        // The letters b and e are written as escapes because they are hexadecimal digits and would
        // otherwise be drawn into \xDC.
        PfmDescription outline = Outline("\xDC\x62\x65r");
        // The length is given because the command holds a zero byte, which the cache has to
        // preserve.
        outline.select = std::string("\x1B\0\x81", 3);
        outline.unselect = "off";
        outline.displayFont = "Screen";
        outline.lastChar = 'C';
        outline.extendedMetrics = {.emCapHeight = 66};
        PrinterDescription printer = PrinterWith({outline, Bitmap("B", 20, 2)});
        printer.fonts.dataFonts = {{.name = u"\u0416"}};
        printer.useDataCache = true;
        return printer;
    }

    // The order of these members matters: building listed fills the cache, and only then can
    // stored take its copy.
    Listed listed{Printer()};
    PrinterModelDataCache& cache = listed.device.GetModel()->GetDataCache();
    const std::string key = "Vornask Printer:FontMetrics";
    const std::string stored = cache.GetData(key).value();
};

TEST_F(CachedFontList, EqualsTheListThatWasBuilt) {
    // A list that was built anew would lack the bitmap fonts.
    listed.registry.SetBool("Settings:Fonts/Bitmap:: Enabled", false);
    FontManager fetched;
    fetched.EnumFontsW(&listed.device);
    ASSERT_EQ(Listing(fetched), Listing(listed.fonts));

    const FontMetrics& font = *fetched.GetTail();
    font.ScaleFont(100, 0);
    // The cache holds the widths of A to C; the 300 stored for B becomes 30 at this scale.
    EXPECT_EQ(font.GetCharWidthW('B'), 30);
    EXPECT_EQ(font.GetFontSelect().Narrow(), std::string("\x1B\0\x81", 3));
    EXPECT_EQ(font.GetEXTTEXTMETRIC()->emCapHeight, 66);
    EXPECT_TRUE(font.CanRotate90());
    EXPECT_NE(fetched.GetDataFont(fetched.GetHead()), nullptr);
    cache.Flush();
    // The list was scaled above, yet has to write the very bytes it was read from, so a scale must
    // leave no trace in the cache.
    fetched.CacheStore();
    EXPECT_EQ(cache.GetData(key), stored);
}

TEST_F(CachedFontList, ReadsNothingForALengthOfZeroOrLess) {
    const std::string header = BuildPfm(Bitmap("B", 20, 2)).substr(0, sizeof(PFMHEADER));
    // Finds the place behind the bitmap font's header, where the lengths of its widths and of its
    // EXTTEXTMETRIC follow, 4 bytes each.
    const std::size_t widths = stored.find(header) + header.size();
    ASSERT_LT(widths, stored.size());
    // A fixed pitch and no EXTTEXTMETRIC, then a DRIVERINFO.
    ASSERT_EQ(stored.substr(widths, 8), std::string(8, '\0'));
    ASSERT_NE(stored.substr(widths + 8, 4), std::string(4, '\0'));
    for (const std::int32_t length : {-1, INT32_MIN}) {
        cache.SetData(key, std::string(stored).replace(widths, 4, BytesOf(length)).replace(widths + 4, 4, BytesOf(-2)));
        listed.registry.SetBool("Settings:Fonts/Bitmap:: Enabled", false);
        FontManager fetched;
        fetched.EnumFontsW(&listed.device);
        // The bitmap fonts are turned off, so their presence proves that the changed bytes were
        // accepted and no new list was built.
        ASSERT_EQ(Listing(fetched), Listing(listed.fonts));
        cache.Flush();
        fetched.CacheStore();
        // Negative lengths are read as nothing and stored again as 0.
        EXPECT_EQ(cache.GetData(key), stored);
    }
}

TEST_F(CachedFontList, IsRefusedWhenItIsCutShortOrHoldsAnImpossibleLength) {
    std::vector<std::string> damaged;
    for (std::size_t size = 0; size < stored.size(); ++size) damaged.push_back(stored.substr(0, size));
    // The first two numbers are the length 6 as a 32-bit value, low half first: three widths of 2
    // bytes, beginning with 700 and 300.
    const std::size_t widths = stored.find(BytesOf(std::array<std::uint16_t, 4>{6, 0, 700, 300}));
    // The widths themselves stay in place here. A length of 5 would split the third one, and
    // INT32_MAX reaches far beyond the end.
    for (const std::int32_t length : {-1, 5, INT32_MAX}) {
        for (const std::size_t offset : {std::size_t{0}, widths}) {
            damaged.push_back(std::string(stored).replace(offset, sizeof length, BytesOf(length)));
        }
    }
    // A proportional font cannot do without its widths.
    for (const std::int32_t none : {0, -1}) damaged.push_back(std::string(stored).replace(widths, 10, BytesOf(none)));

    for (const std::string& bytes : damaged) {
        cache.SetData(key, bytes);
        EXPECT_FALSE(listed.fonts.CacheFetch());
        // A refused fetch must leave the present list alone: two sizes of the bitmap font, the
        // outline and the data font.
        ASSERT_EQ(listed.fonts.GetCount(), 4);
    }
    // The cache still holds damaged bytes, so this enumeration has to build the list anew and
    // replace them.
    listed.layer.EnumerateFontMetrics();
    EXPECT_EQ(cache.GetData(key), stored);
}

}  // namespace
}  // namespace vornask::test
