/*
 * Checks the scaling of a small palette surface row by row, and the count of leading bytes that a
 * run-length coder cannot pack.
 */
#include "vornask/graphics/image_stretch_32e.h"
#include "vornask/graphics/rle_utility.h"

namespace vornask::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ImageStretch, ScalesASurfaceHoweverItsRowsLie) {
    const std::uint32_t palette[] = {10, 11, 12, 13, 14, 15};
    for (const int delta : {3, -1024, 40000, -40000}) {
        std::vector<unsigned char> bytes(std::abs(delta) + 3);
        // With a negative delta the first row has to start -delta bytes in, so that the second
        // lands at the start of the buffer.
        unsigned char* top = bytes.data() + std::max(-delta, 0);
        for (unsigned char i = 0; i < 6; ++i) top[i / 3 * delta + i % 3] = i;
        SURFOBJ surface{.sizlBitmap = {3, 2}, .pvScan0 = top, .lDelta = delta, .iBitmapFormat = BMF_8BPP};
        ImageStretch_32E scaler;
        scaler.SetSourceBitmap(&surface, palette);
        EXPECT_THAT(scaler.StretchRow({6, 4}, 1), ElementsAre(10, 10, 11, 11, 12, 12));
        // The values fit sampling at pixel centres: column 1 of 2 lies at 1.5 * 3 / 2 = 2.25, so
        // it takes source column 2, and row 2 of 4 takes source row 1.
        EXPECT_THAT(scaler.StretchRow({2, 4}, 2), ElementsAre(13, 15));
        EXPECT_THAT(scaler.StretchRow({2, 4}, 4), IsEmpty());

        surface.iBitmapFormat = BMF_8RLE;
        // Compressed surfaces give no row.
        scaler.SetSourceBitmap(&surface, palette);
        EXPECT_THAT(scaler.StretchRow({3, 2}, 0), IsEmpty());
    }
}

TEST(RleUtility, CountsTheBytesBeforeTheFirstPair) {
    // Counting stops before two equal neighbours; without such a pair it covers the whole input.
    const std::pair<std::vector<unsigned char>, int> cases[] = {
        {{1, 2, 3, 3, 4}, 2}, {{7, 7, 1}, 0}, {{1, 2, 3}, 3}, {{9}, 1}, {{}, 0}};
    for (const auto& [bytes, count] : cases) {
        EXPECT_EQ(RLE_Utility::CountNonRepeatingBytes(bytes.data(), static_cast<int>(bytes.size())), count);
    }
}

}  // namespace
}  // namespace vornask::test
