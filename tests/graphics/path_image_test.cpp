/*
 * Checks Path_Image pixel by pixel: RandomImage builds a 13 by 6 image in a given surface format,
 * ColorsOf reads it back through GetPixel, and the result is compared with a Picture worked out by
 * the helpers in pictures.h. The EveryDepth tests turn, crop and write such an image for the
 * formats from BMF_1BPP to BMF_32BPP. The plain tests use short byte arrays written by hand, where
 * padding, byte order and missing data can be followed by eye.
 */
#include "vornask/graphics/path_image.h"

#include "graphics/pictures.h"

namespace vornask::test {
namespace {

Picture ColorsOf(const Path_Image& image) {
    return Draw(image.GetWidth(), image.GetHeight(), [&](int x, int y) { return image.GetPixel(x, y); });
}

/// 13 by 6 random pixels, copied from a bottom-up surface whose rows are longer than they need be.
Path_Image RandomImage(int format) {
    constexpr int kStride = 60;
    std::mt19937 random(format);
    std::vector<unsigned char> bytes(std::size_t{kStride} * 6);
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(random());
    // pvScan0 points at the last 60 bytes and lDelta is -60, so the top row lies last in memory
    // and row 5 first. That is why GetScanline(5) is compared with the start of the buffer, over
    // all 60 bytes: the copy has to keep the spare bytes of a row too.
    const SURFOBJ surface{.sizlBitmap = {13, 6},
                          .pvBits = bytes.data(),
                          .pvScan0 = &bytes[bytes.size() - kStride],
                          .lDelta = -kStride,
                          .iBitmapFormat = static_cast<std::uint32_t>(format)};
    Path_Image image;
    EXPECT_TRUE(image.CopyBitmap(&surface));
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + kStride, image.GetScanline(5)));

    // 2, 16 or 256 colours for 1, 4 or 8 bits; deeper formats pass a count of 0.
    std::vector<std::uint32_t> colors(image.GetBitsPerPixel() <= 8 ? 1 << image.GetBitsPerPixel() : 0);
    for (std::uint32_t& color : colors) color = random() & kColorWhite;
    image.SetPalette(colors.data(), static_cast<int>(colors.size()), Palette::kRGB);
    return image;
}

class EveryDepth : public testing::TestWithParam<int> {};
// Range leaves out its end, hence the + 1. The parameter is the surface format, not a number of
// bits.
INSTANTIATE_TEST_SUITE_P(PathImage, EveryDepth, testing::Range<int>(BMF_1BPP, BMF_32BPP + 1));

TEST_P(EveryDepth, TurnsOnceAndKeepsItsColours) {
    using enum CoordinateSystem;
    const Path_Image original = RandomImage(GetParam());
    // The counts include the turn set by SetOrientation(1): ES stays at 1, SW makes it 2 and NE
    // comes round to 0. Half adds nothing to them.
    for (const auto& [system, turns] : {std::pair{ES, 1}, {SW, 2}, {WN, 3}, {NE, 0}, {WS, 1}}) {
        Path_Image image = original;
        image.SetOrientation(1);
        ASSERT_TRUE(image.Transform(system, RotationFlag::Half, {}));
        // SW would add another turn if a second call were applied, so this one must succeed and
        // change nothing.
        ASSERT_TRUE(image.Transform(SW, 0, {}));
        EXPECT_EQ(ColorsOf(image), Turned(ColorsOf(original), turns));
    }
}

TEST_P(EveryDepth, CropsToTheRectangleWithZeroOutsideTheImage) {
    const Path_Image image = RandomImage(GetParam());
    // A cleared pixel of a palette image is index 0, which shows as the first palette colour and
    // not as black.
    const std::uint32_t zero = image.GetBitsPerPixel() <= 8 ? image.GetPalette().GetColor(0) : 0;
    // Rows are far longer than 13 pixels; a source row is all its bytes.
    for (const ORect& rect : {ORect{3, 0, 13, 4}, ORect{-2, -1, 11, 7}, ORect{-9, 6, 20, 8}, ORect{0, -5, 1, 0}}) {
        const Picture expected = Draw(rect.Width(), rect.Height(), [&](int x, int y) {
            const OPoint from{rect.left + x, rect.top + y};
            return from.x >= 0 && from.x < 13 && from.y >= 0 && from.y < 6 ? image.GetPixel(from.x, from.y) : zero;
        });
        Path_Image other, inPlace = image;
        ASSERT_TRUE(other.Crop(rect, image));
        ASSERT_TRUE(inPlace.Crop(rect));
        EXPECT_EQ(ColorsOf(other), expected);
        EXPECT_EQ(ColorsOf(Path_Image(inPlace)), expected);
    }
    Path_Image other;
    // Refused in turn: a width of 0, a height that overflows an int, and a right edge left of the
    // left one.
    EXPECT_FALSE(other.Crop({13, 0, 13, 6}, image));
    EXPECT_FALSE(other.Crop({3, INT32_MIN, INT32_MAX, 4}, image));
    EXPECT_FALSE(other.Crop({3, 4, 1, 6}, image));
}

TEST(PathImage, CropReadsZeroPastTheEndOfASourceRow) {
    unsigned char pixels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    Path_Image image;
    image.SetBitmap(pixels, 2, 2, 6, 24);
    ASSERT_TRUE(image.Crop({1, 0, 4, 2}));
    // Three pixels of 3 bytes take 9, rounded up to a multiple of 4.
    EXPECT_EQ(image.GetByteWidth(), 12);
    EXPECT_EQ(ColorsOf(image), (Picture{{0x060504, 0, 0}, {0x0C0B0A, 0, 0}}));

    unsigned char bits[] = {0b10110111, 0b01000000, 0b11111111, 0};
    image.SetBitmap(bits, 10, 2, 2, 1);
    const std::uint32_t colors[] = {0x10, 0x20};
    image.SetPalette(colors, 2, Palette::kRGB);
    ASSERT_TRUE(image.Crop({3, 0, 12, 1}));
    // Bits 3 to 10 of 10110111 01000000 are 10111010; bit 11 is the ninth pixel and is 0.
    EXPECT_EQ(image.GetScanline(0)[0], 0b10111010);
    EXPECT_EQ(image.GetScanline(0)[1], 0);
}

TEST_P(EveryDepth, OutputsABmpThatNetpbmReads) {
    const Path_Image image = RandomImage(GetParam());
    OBuffer<unsigned char> bmp;
    ASSERT_TRUE(image.Output(bmp));
    EXPECT_EQ(bmp.GetSize(), image.GetSize());
    const TempDir folder;
    WriteFile(folder / "image.bmp", {reinterpret_cast<const char*>(bmp.GetData()), bmp.GetSize()});

    // netpbm stretches five bits to the full range, where the image only shifts them.
    const std::uint32_t mask = GetParam() == BMF_16BPP ? 0xF8F8F8 : kColorWhite;
    const Picture decoded = Decode("bmptopnm", folder / "image.bmp");
    ASSERT_EQ(HeightOf(decoded), 6);
    EXPECT_EQ(Draw(13, 6, [&](int x, int y) { return decoded[y].at(x) & mask; }),
              Draw(13, 6, [&](int x, int y) { return image.GetPixel(x, y) & mask; }));
}

TEST(PathImage, WeighsGreyFromTheLowestByteUp) {
    Path_Image image;
    ASSERT_TRUE(image.CreateBitmap(3, 2, 24, 1));
    // 54 bytes of BMP headers and two rows of 12.
    EXPECT_EQ(image.GetSize(), 78U);
    image.SetPixel(0, 0, 0x0000FF);
    image.SetPixel(1, 0, 0x00FF00);
    image.SetPixel(2, 0, 0xFFFFFF);
    image.SetDestRect({1, 2, 3, 4});
    const Path_Image gray = image.ConvertToGrayScale();
    EXPECT_EQ(ColorsOf(gray), (Picture{{0x4D4D4D, 0x969696, 0xFFFFFF}, {0, 0, 0}}));
    EXPECT_EQ(gray.GetDestRect(), image.GetDestRect());

    unsigned char row[12] = {};
    image.CopyScanline(0, row, ScanlineMode::Reversed);
    // Reversed swaps the three bytes inside a pixel; the pixels keep their order, and white is
    // still third.
    EXPECT_THAT(row, testing::ElementsAre(0, 0, 255, 0, 255, 0, 255, 255, 255, 0, 0, 0));
}

TEST(PathImage, ReadsBlackWhereThereIsNoColour) {
    unsigned char pixels[] = {0x01};
    const std::uint32_t colors[] = {0x123456};
    Path_Image image;
    image.SetPalette(colors, 1, Palette::kRGB);
    // The byte holds the indices 0 and 1, but the palette has one colour, so the second pixel
    // reads 0. SetBitmap keeps the palette set before it and uses the caller's buffer, which even
    // a copy of the image still points to.
    image.SetBitmap(pixels, 2, 1, 1, 4);
    EXPECT_EQ(ColorsOf(image), (Picture{{0x123456, 0}}));
    EXPECT_EQ(image.GetPixel(2, 0), 0U);
    EXPECT_EQ(Path_Image(image).GetScanline(0), pixels);

    // A 24-bit pixel needs 3 bytes and the row has 1.
    image.SetBitmap(pixels, 2, 1, 1, 24);
    EXPECT_EQ(ColorsOf(image), (Picture{{0, 0}}));
    for (const int side : {-1, 0, INT32_MAX}) EXPECT_FALSE(image.CreateBitmap(side, side, 32, 1));
    EXPECT_TRUE(image.IsEmpty());
}

}  // namespace
}  // namespace vornask::test
