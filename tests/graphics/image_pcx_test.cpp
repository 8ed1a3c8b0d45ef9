/*
 * Checks that ImagePCX turns a bitmap into a PCX image whose header, run-length data, size and
 * checksum agree. Convert fills the image from an SBITMAP, Segment captures a band of its rows
 * with a header of its own, and DecodePcx hands the bytes to the external program pcxtoppm, which
 * has to be installed. The checksum covers only the data behind the 128-byte header, whereas the
 * sizes include it.
 */
#include "vornask/graphics/image_pcx.h"

#include "vornask/core/crc32.h"

#include "graphics/pictures.h"

namespace vornask::test {
namespace {

using namespace std::string_literals;

// Both rows are included and count from 0; a last row beyond the image stands for its end.
std::string Segment(const ImagePCX& image, std::uint16_t first, std::uint16_t last) {
    prtstream stream;
    stream.BeginCapture();
    image.output_segment(stream, first, last);
    return {stream.GetCachedBuffer(), stream.GetCachedSize()};
}

Picture DecodePcx(const std::string& bytes) {
    const TempDir folder;
    WriteFile(folder / "image.pcx", bytes);
    return InkOf(Decode("pcxtoppm", folder / "image.pcx"));
}

TEST(ImagePcx, EncodesRuns) {
    // A count byte has its top two bits set, so it holds at most 63, and a value from 0xC0 up
    // needs a count even when single: C5 becomes C1 C5. 70 equal bytes are 63 + 7, hence FF 11 C7
    // 11. Rows have an even number of bytes; an odd one gets a white FF, which joins a run of FF
    // before it.
    const std::pair<std::string, std::string> cases[] = {
        {"\xFF\xFF\xFF\xFF", "\xC4\xFF"},
        {"\x12\x34", "\x12\x34"},
        {"\xC5\xBF", "\xC1\xC5\xBF"},
        {std::string(70, '\x11'), "\xFF\x11\xC7\x11"},
        {std::string(64, '\x11'), "\xFF\x11\x11"},
        {std::string(126, '\0'), "\xFF\0\xFF\0"s},
        {"\x01\x02\x03", "\x01\x02\x03\xC1\xFF"},
        {"\x01\xFF\xFF", "\x01\xC3\xFF"},
    };
    for (const auto& [row, encoded] : cases) {
        SBITMAP bitmap;
        bitmap.SetDimensions(static_cast<int>(row.size()) * 8, 1, 1);
        std::copy(row.begin(), row.end(), bitmap.Scanline(0, 0));
        ImagePCX image;
        ASSERT_TRUE(image.Convert(bitmap));
        EXPECT_EQ(Segment(image, 0, 0).substr(128), encoded);
        EXPECT_EQ(image.GetChecksum(), CRC32(encoded.data(), encoded.size()));
        EXPECT_EQ(ImagePCX().CalculateTotalEncodedSize(bitmap), 128 + std::ssize(encoded));
    }
}

TEST(ImagePcx, EmittersCountWhatTheyWouldWriteAndAnswer0WhenWriting) {
    const struct {
        unsigned char value, count;
        std::string bytes;
    } runs[] = {{0x12, 1, "\x12"}, {0xC5, 1, "\xC1\xC5"}, {0x12, 63, "\xFF\x12"}, {0x00, 2, "\xC2\0"s}};
    for (const auto& [value, count, bytes] : runs) {
        std::string written(2, '-');
        EXPECT_EQ(ImagePCX::encput(value, count), bytes.size());
        EXPECT_EQ(ImagePCX::encput(value, count, reinterpret_cast<unsigned char*>(written.data())), 0);
        EXPECT_EQ(written.substr(0, bytes.size()), bytes);
    }

    ImagePCX image;
    image.SetDimensions(24, 1);
    // encLine inverts the row: 0x00 goes out as 0xFF and 0xED as 0x12. The three bytes of 24 dots
    // are padded to four, which gives the last pair, and the two dashes show that nothing is
    // written beyond the six bytes.
    const unsigned char row[] = {0x00, 0xED, 0xED};
    std::string written(8, '-');
    EXPECT_EQ(image.encLine(row), 6);
    EXPECT_EQ(image.encLine(row, reinterpret_cast<unsigned char*>(written.data())), 0);
    EXPECT_EQ(written, "\xC1\xFF\xC2\x12\xC1\xFF--");
}

TEST(ImagePcx, KeepsTheBytesOfItsImages) {
    // Sizes and checksums are pinned, so a change in the encoded bytes fails here even if the
    // picture still decodes the same.
    const struct {
        Picture picture;
        int alignedTo;
        std::int32_t size;
        std::uint32_t crc;
    } cases[] = {
        {Framed(Noise(131, 14), {0, 600, 3, 3}), 0, 499, 914892336},
        {Draw(40, 6, [](int x, int y) { return (x + y / 2) % 3 == 0; }), 0, 180, 619868443},
        {Framed(Noise(10, 3), {.right = 6}), 5, 144, 255044545},
        {Draw(520, 2, [](int x, int) { return x < 510; }), 0, 138, 3148526202},
        {Draw(1200, 9, [](int x, int y) { return (x / 8 * 7 + y) % 5 < 2 && x % 8 < 6; }), 0, 1750, 3300575730},
    };
    for (const auto& [picture, alignedTo, size, crc] : cases) {
        SBITMAP bitmap;
        Fill(bitmap, {picture});
        bitmap.Process();
        bitmap.AlignX_ByteBoundary(alignedTo);
        ImagePCX image;
        ASSERT_TRUE(image.Convert(bitmap));
        const std::string whole = Segment(image, 0, UINT16_MAX);
        EXPECT_EQ(std::ssize(whole), size);
        EXPECT_EQ(CRC32(whole.data(), whole.size()), crc);
        EXPECT_EQ(image.GetSize(), size);
        EXPECT_EQ(ImagePCX().CalculateTotalEncodedSize(bitmap), size);
        EXPECT_EQ(image.GetChecksum(), CRC32(whole.data() + 128, whole.size() - 128));
    }
}

TEST(ImagePcx, WritesItsHeader) {
    SBITMAP bitmap;
    bitmap.SetDimensions(17, 3, 1);
    ImagePCX image;
    image.Convert(bitmap);
    // Xmax and Ymax are the last indexes, 16 and 2, and 0x012C is 300 dots per inch. 17 dots take
    // 3 bytes, made even to 4, the value at offset 66. ForceEvenWidth then widens the image to
    // those 4 * 8 dots, hence 31.
    std::string header = "\x0A\x05\x01\x01\0\0\0\0\x10\0\x02\0\x2C\x01\x2C\x01\0\0\0\xFF\xFF\xFF"s;
    header.resize(65);
    header.append("\x01\x04\0\x01"s).resize(128);
    EXPECT_EQ(Segment(image, 0, 2).substr(0, 128), header);
    image.ForceEvenWidth();
    EXPECT_EQ(image.GetHeader().Xmax, 31);
}

TEST(ImagePcx, BandsAreImagesAndLeaveTheWholeAlone) {
    const Picture picture = Framed(Noise(131, 14), {0, 600, 3, 3});
    SBITMAP bitmap;
    ImagePCX image;
    // The first picture has more rows than the second, and none of them may survive the second
    // Convert.
    for (const Picture& converted : {Noise(9, 30), picture}) {
        Fill(bitmap, {converted});
        ASSERT_TRUE(image.Convert(bitmap));
    }
    EXPECT_EQ(DecodePcx(Segment(image, 5, 9)), Picture(picture.begin() + 5, picture.begin() + 10));
    EXPECT_EQ(DecodePcx(Segment(image, 15, 99)), Picture(picture.begin() + 15, picture.end()));
    EXPECT_EQ(image.GetSegmentSize(15, 99), std::ssize(Segment(image, 15, 99)));
    // An empty range still counts its header, but a band that starts behind the last row writes
    // nothing at all.
    EXPECT_EQ(image.GetSegmentSize(5, 4), 128);
    EXPECT_EQ(Segment(image, 20, 25), "");

    const TempDir folder;
    ASSERT_TRUE(image.WriteToFile(folder / "whole.pcx"));
    const std::string whole = ReadFile(folder / "whole.pcx");
    EXPECT_EQ(DecodePcx(whole), picture);
    EXPECT_EQ(image.GetSize(), std::ssize(whole));
    EXPECT_FALSE(image.WriteToFile(folder / "missing/whole.pcx"));
}

TEST(ImagePcx, SetDimensionsDecidesWhichStoredRowsCount) {
    const Picture picture = Noise(21, 10);
    SBITMAP bitmap;
    Fill(bitmap, {picture});
    ImagePCX image;
    ASSERT_TRUE(image.Convert(bitmap));
    const std::string whole = Segment(image, 0, 9);
    // The rows written are the smaller of the height and the 10 stored. Going from 1 back to 10
    // shows that shrinking discards none; at 30, Ymax says 29 though only 10 rows follow.
    const struct { int height, rows; } cases[] = {{4, 4}, {1, 1}, {10, 10}, {30, 10}};
    for (const auto& [height, rows] : cases) {
        image.SetDimensions(21, height);
        const std::string expected = Segment(image, 0, static_cast<std::uint16_t>(rows - 1));
        prtstream stream;
        stream.BeginCapture();
        image.output(stream);
        const std::string written(stream.GetCachedBuffer(), stream.GetCachedSize());
        EXPECT_EQ(written, expected) << height;
        EXPECT_EQ(DecodePcx(written), Picture(picture.begin(), picture.begin() + rows)) << height;
        EXPECT_EQ(image.GetSize(), std::ssize(expected)) << height;
        EXPECT_EQ(image.GetChecksum(), CRC32(expected.data() + 128, expected.size() - 128)) << height;
        EXPECT_EQ(image.GetHeader().Ymax, height - 1);
        EXPECT_EQ(image.GetRowCount(), height);
    }

    // The row count and Ymax are set together, but each decides on its own.
    image.SetDimensions(21, 0);
    EXPECT_EQ(image.GetSize(), std::ssize(whole));
    EXPECT_EQ(image.GetChecksum(), CRC32_Calculator().GetValue());
    EXPECT_EQ(ImagePCX().GetChecksum(), CRC32_Calculator().GetValue());
}

TEST(ImagePcx, BytesThatAnAlignedRowLacksAreWhite) {
    const Picture picture = Framed(Noise(10, 3), {.right = 6});
    SBITMAP bitmap;
    Fill(bitmap, {picture});
    bitmap.Process();
    bitmap.AlignX_ByteBoundary(5);
    ImagePCX image;
    image.Convert(bitmap);
    EXPECT_EQ(DecodePcx(Segment(image, 0, 2)), Framed(picture, {.left = 5}));
}

TEST(ImagePcx, RefusesWhatItsHeaderCannotDescribe) {
    SBITMAP bitmap;
    // 65521 dots take 8191 bytes, made even to 8192, which are 65536 dots and more than 16 bits
    // can count; 65520 dots would take 8190.
    bitmap.SetDimensions(65521, 1, 1);
    ImagePCX image;
    EXPECT_FALSE(image.Convert(bitmap));
    EXPECT_EQ(image.GetSize(), 128);
}

}  // namespace
}  // namespace vornask::test
