/*
 * Checks how a printer font metrics block is read into a FontMetrics, and how that object then
 * answers for size, width and style, directly or through FontMetrics_32 and TextData. The block
 * tests patch HandMadeBlock with Put and pass it through Read, which yields an empty optional for
 * a refused block. The later tests build fonts with the helpers of sample_fonts.h and set a size
 * before they measure, since the size last set stays in the font.
 */
#include "vornask/fonts/font_metrics.h"

#include <cmath>

#include "vornask/fonts/font_metrics_32.h"
#include "vornask/foundation/text_data.h"

#include "sample_fonts.h"

namespace vornask::test {
namespace {

// The copied block and the model both end with this call, so nothing that a test later asks of the
// returned FontMetrics may depend on them. The model has no fonts and lends only its prefix:
// "Mono" becomes "P Mono".
std::optional<FontMetrics> Read(const std::string& block) {
    const PrinterModel model(PrinterWith({}));
    // On the heap at its exact size, so that a read beyond it is caught.
    const std::vector<char> exact(block.begin(), block.end());
    return FontMetrics::FromPFM({exact.data(), exact.size()}, "", "", &model);
}

template <class T>
void Put(std::string& block, std::size_t offset, T value) {
    block.replace(offset, sizeof value, BytesOf(value));
}

/// Laid out by hand, so that the reader is not only tested against the builder.
std::string HandMadeBlock(std::int16_t driverInfoSize = 46) {
    std::string block(160, '\0');
    Put<std::int16_t>(block, 17, 700);
    Put<std::int16_t>(block, 22, 24);
    Put<std::uint8_t>(block, 24, 0x21);
    Put<std::int16_t>(block, 25, 9);
    block.replace(29, 2, "AB");
    Put<std::uint32_t>(block, 39, 155);
    // Two 16-bit widths in one write: the low half, 11, lands at 52 for 'A' and the high half, 7,
    // at 54 for 'B'.
    Put<std::uint32_t>(block, 52, 11 | 7 << 16);
    Put<std::uint32_t>(block, 58 + 22, 88);
    Put<std::int16_t>(block, 88, driverInfoSize);
    Put<std::int16_t>(block, 88 + 8, -3);
    Put<std::uint32_t>(block, 88 + 20, 134);
    Put<std::uint32_t>(block, 88 + 24, 0xFFFFFFFF);
    Put<std::uint16_t>(block, 88 + 28, 0x0C03);
    Put<std::uint8_t>(block, 88 + 34, 4);
    Put<std::uint16_t>(block, 88 + 44, 145);
    // The command at 134 has its length, 3, at 138 and its bytes from 140. They are passed with an
    // explicit length because a plain literal would end at the zero in their middle.
    Put<std::uint16_t>(block, 134 + 4, 3);
    block.replace(140, 3, std::string("\x1B\0\x81", 3)).replace(145, 5, "Plain").replace(155, 4, "Mono");
    return block;
}

TEST(PfmBlock, IsReadAtItsOffsets) {
    const FontMetrics font = Read(HandMadeBlock()).value();
    EXPECT_EQ(font.GetFaceName(), "P Mono");
    EXPECT_TRUE(font.IsBold());
    EXPECT_EQ(font.GetCharWidthW('A'), 11);
    EXPECT_EQ(font.GetCharWidthW('B'), 7);
    EXPECT_EQ(font.GetCharWidthW('C'), 9);
    EXPECT_EQ(font.GetYOffset(), -3);
    EXPECT_EQ(font.GetFontSelect().Narrow(), std::string("\x1B\0\x81", 3));
    EXPECT_EQ(font.GetFontUnselect(), "");
    EXPECT_EQ(font.GetDisplayFont(), "Plain");
    EXPECT_EQ(font.GetAbilities(), 0x1003);
    // The escapes are octal: 4, 11, 8 and 0. Only the 4 stands in the block, at 122; the bytes
    // behind it are zero there.
    EXPECT_EQ(BytesOf(font.GetPanose()).substr(0, 4), std::string("\4\13\10\0", 4));
}

TEST(PfmBlock, FieldsBeyondAShortDriverInfoAreZero) {
    // A field counts only if it fits entirely. The display font offset takes bytes 44 and 45, so a
    // size of 44 drops it but keeps the PANOSE in bytes 34 to 43. At 43 the PANOSE has lost its
    // last byte, and even its first is no longer used.
    EXPECT_EQ(Read(HandMadeBlock(44))->GetDisplayFont(), "");
    EXPECT_EQ(Read(HandMadeBlock(44))->GetPanose().bFamilyType, 4);
    EXPECT_EQ(Read(HandMadeBlock(43))->GetPanose().bFamilyType, 2);
    EXPECT_EQ(Read(HandMadeBlock(29))->GetAbilities(), 0);
    EXPECT_EQ(Read(HandMadeBlock(21))->GetFontSelect(), "");
}

TEST(PfmBlock, IsRefusedWhenAnyPartLiesOutside) {
    const std::string whole = HandMadeBlock();
    for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(Read(whole.substr(0, size))) << size;

    // The last character, the face, both extensions, the size, the commands, the display font and a command's length.
    const std::pair<std::size_t, std::uint8_t> kDamage[] = {{30, '@'},   {30, 0xFF},  {42, 0xFF}, {60, 150},
                                                            {80, 159},   {88, 100},   {89, 0xFF}, {108, 158},
                                                            {112, 0xFE}, {133, 0x01}, {138, 30}};
    // Each entry spoils one byte of a fresh copy. For example, 0xFF at 89 makes the driver info
    // size negative, and 30 at 138 lets the command that starts at 140 run to 170, beyond the 160
    // bytes.
    for (const auto& [offset, byte] : kDamage) {
        std::string block = whole;
        Put(block, offset, byte);
        EXPECT_FALSE(Read(block)) << offset;
    }
}

TEST(FontMetrics, GivesSingleBytesOfAFixedDoubleByteFontHalfTheWidth) {
    PfmDescription kanji = Bitmap("Kanji");
    kanji.charSet = SHIFTJIS_CHARSET;
    kanji.maxWidth = 24;
    kanji.lastChar = 0x7E;
    kanji.select = "K";
    FontMetrics font = Entry(kanji);
    EXPECT_TRUE(font.IsProportional());
    EXPECT_EQ(font.GetFontSelect(), "K");
    // The average width is 12 and the maximum 24. 0x88 is a lead byte in Shift-JIS and gets the
    // full 24 although it lies above lastChar; U+4E00 below is 0x88EA there and has to agree.
    EXPECT_EQ(font.GetCharWidthW('A'), 12);
    EXPECT_EQ(font.GetCharWidthW(0x88), 24);

    FontMetrics_32 face(&font);
    EXPECT_EQ(face.GetIFIMETRICS()->flInfo, 0x00082820u | 0x02 | 0x00200000 | 0x10400000);
    EXPECT_EQ(face.GetUnicodeCharWidth(u'\u4E00'), 24);
    EXPECT_EQ(face.GetGlyphSet()->cGlyphsSupported, 65503u);
}

TEST(FontMetrics, MeasuresAtTheRequestedSize) {
    PrinterDescription stretching = PrinterWith({});
    stretching.fonts.anisotropicScaling = true;
    FontMetrics doubled = Entry(Bitmap("B", 24));
    doubled.Magnify(768, 512, "");
    FontMetrics finer = Entry(Bitmap("B", 24), {.xResolution = 406, .yResolution = 406});
    finer.ScaleToResolution();
    FontMetrics narrowed = Entry(Outline("O"));
    narrowed.AdjustNominalWidth(0.5f);

    // The outline is 1000 high with 200 of leading, so -100 asks for 100 without leading: 1000 *
    // 100 / 800 = 125. A width counts only where the printer stretches: at height 50 the average
    // is 25, so 20 is a factor of 0.8, 35 becomes 28 and 65536 becomes 52428. The bitmaps ignore
    // the request and keep the magnification set before, such as 768 / 256 = 3 across and 512 /
    // 256 = 2 down.
    const struct {
        FontMetrics font;
        int height, width;
        std::array<int, 3> cellWidthFactor;
    } kCases[] = {
        {Entry(Outline("O")), -100, 0, {125, 87, 65536}},
        {Entry(Outline("O")), 0, 0, {1000, 700, 65536}},
        {Entry(Outline("O")), 50, 20, {50, 35, 65536}},
        {Entry(Outline("O"), stretching), 50, 20, {50, 28, 52428}},
        {narrowed, 100, 0, {100, 35, 65536}},
        {doubled, 5, 0, {48, 36, 65536}},
        {finer, 0, 0, {48, 24, 65536}},
    };
    for (const auto& [font, height, width, expected] : kCases) {
        LOGFONTW described;
        TEXTMETRICW metric;
        font.ScaleFont(height, width);
        font.EnumFont(described, metric);
        EXPECT_EQ((std::array<int, 3>{metric.tmHeight, font.GetCharWidthW('A'), font.GetScaleFactor()}), expected);
    }
    EXPECT_NEAR(kCases[0].font.GetPointSize(), 100 * 72 / 203.0, 0.001);
}

TEST(FontMetrics, NeverDividesByZero) {
    for (const bool simulated : {false, true}) {
        FontMetrics font = Entry({.scalable = !simulated, .resolution = 0}, {.xResolution = 0, .yResolution = 0});
        if (simulated) font.SimulateScalable();
        for (const int size : {INT32_MIN, -32768, -1, 0, 1, INT32_MAX}) {
            font.ScaleFont(size, size);
            EXPECT_EQ(font.GetCharWidthW('A'), 0);
            EXPECT_TRUE(std::isfinite(font.GetXMagnification() + font.GetYMagnification() + font.GetPointSize() +
                                      font.ScoreForHeight(size)));
        }
    }
}

TEST(GdiFace, DescribesStyleAndSize) {
    PfmDescription described = Bitmap("Mono");
    described.weight = 401;
    described.italic = true;
    described.internalLeading = 2;
    FontMetrics font = Entry(described);
    const FontMetrics_32 face(&font);
    const IFIMETRICS& metrics = *face.GetIFIMETRICS();

    EXPECT_EQ(face.GetFaceName(), "P Mono Bold Italic");
    EXPECT_EQ(ByteView(&metrics, metrics.cjThis).WideString(576), u"VN:P Mono Bold Italic");
    EXPECT_EQ(OString(GDI_IFIMetrics(&metrics).GetFaceName()), "P Mono");
    EXPECT_EQ(metrics.fsSelection, 0x21);
    EXPECT_EQ(metrics.flInfo, 0x00082820u | 0x02 | 0x00200000 | 0x00401000);
    EXPECT_EQ((OPoint{metrics.ptlCaret.x, metrics.ptlCaret.y}), (OPoint{26, 97}));
    EXPECT_EQ(metrics.fwdUnderscoreSize, 1);
    EXPECT_EQ(metrics.fwdStrikeoutPosition, -4);

    TextData text;
    // Height 20 less leading 2 leaves 18 dots, which at 144 dots per inch are 9 points.
    text.SetIFIMETRICS(&metrics, 144);
    EXPECT_EQ(text.GetHeight(), 20);
    EXPECT_EQ(text.GetLeading(), 2);
    EXPECT_EQ(text.GetPointSize100(), 900);
}

TEST(GdiFace, MeasuresEachCharacterInTheCharacterSetThatHasIt) {
    PfmDescription cyrillic = Outline("O", RUSSIAN_CHARSET);
    cyrillic.firstChar = 0xC0;
    FontMetrics russian = Entry(cyrillic);
    FontMetrics ansi = Entry(Outline("O"));
    EXPECT_TRUE(russian.IsAlternateCharSet(&ansi));
    FontMetrics_32 face(&russian);
    face.AddCharSet(&ansi);
    EXPECT_EQ(ByteView(face.GetIFIMETRICS(), 720).Bytes(704, 3), std::string("\0\xCC\1", 3));

    ansi.ScaleFont(100, 0);
    // The face measures at the design size whatever size its fonts have: 'A' is 700 here and still
    // 70 in the font itself. U+0411 is 0xC1 in the Russian set, one past firstChar, hence 300. The
    // Hebrew letter is in neither set and gets the average width.
    EXPECT_EQ(face.GetUnicodeCharWidth(u'A'), 700);
    EXPECT_EQ(face.GetUnicodeCharWidth(u'\u0411'), 300);
    EXPECT_EQ(face.GetUnicodeCharWidth(u'\u05D0'), 500);
    EXPECT_EQ(ansi.GetCharWidthW('A'), 70);

    // The list has 16 places, 704 to 719, and the last one stays the end mark however many sets
    // are added.
    for (int more = 0; more < 20; ++more) face.AddCharSet(&russian);
    EXPECT_EQ(ByteView(face.GetIFIMETRICS(), 720).Read<char>(719), DEFAULT_CHARSET);
}

TEST(GdiFace, KeepsTheGlyphSetOfItsCodePageInTheCache) {
    PrinterModelDataCache cache;
    FontMetrics font = Entry(Outline("O"));
    FontMetrics_32 face(&font, &cache);
    const FD_GLYPHSET* set = face.GetGlyphSet();
    const ByteView bytes(set, set->cjThis);
    ASSERT_EQ(set->cjThis, (set->cRuns + 1) * 16);
    const auto last = bytes.ReadOrZero<WCRUN>(set->cjThis - 16);
    EXPECT_EQ(last.wcLow, u'\u2122');
    EXPECT_EQ(last.phg, nullptr);
    EXPECT_EQ(face.GetGlyphSet(), set);
    EXPECT_EQ(cache.GetData("GlyphSet:1252"), bytes.Bytes(0, bytes.size()));

    // A planted entry with a count of 7 shows that a new face takes the cached set instead of
    // building its own.
    cache.SetData("GlyphSet:1252", BytesOf(FD_GLYPHSET{.cjThis = 32, .cGlyphsSupported = 7}));
    EXPECT_EQ(FontMetrics_32(&font, &cache).GetGlyphSet()->cGlyphsSupported, 7u);
}

TEST(TextRun, TakesItsMagnificationFromTheFont) {
    PfmDescription described = Bitmap("B");
    described.weight = 500;
    FontMetrics font = Entry(described);
    // 60 / 20 gives 3 down and 24 / 12 gives 2 across. A weight of 500 is not bold here, yet it is
    // for the downloaded font below.
    font.SimulateScalable();
    font.ScaleFont(60, 24);
    TextData text;
    text.InitializeFromFontMetrics(font);
    EXPECT_EQ(std::tuple(text.GetMagX_F(), text.GetMagY_F(), text.IsScalable(), text.IsBold()),
              std::tuple(2.0f, 3.0f, false, false));

    text.SetMetrics({.height = 30, .avgCharWidth = 20});
    text.InitializeFromDownloadedFont(
        {.type = DownloadedFont::kBitmap, .weight = 500, .cellHeight = 20, .averageWidth = 10, .file = {.id = "7"}});
    EXPECT_EQ(std::tuple(text.GetMagX_F(), text.GetMagY_F(), text.IsDownloadedTT(), text.IsBold()),
              std::tuple(2.0f, 1.5f, true, true));
    EXPECT_EQ(text.GetFileID(), "7");
}

}  // namespace
}  // namespace vornask::test
