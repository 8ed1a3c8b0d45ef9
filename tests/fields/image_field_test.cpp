/*
 * Checks the row store of prtfield_image: how Allocate sizes and refuses it, in which order
 * GetChecksum reads it, what a move leaves behind, and how SetBounds corrects a rectangle.
 */
#include <cstring>

#include "vornask/fields/prtfield_image.h"

#include "support/recording_device.h"

namespace vornask::test {
namespace {

TEST(ImageField, SumsPlaneAfterPlane) {
    prtfield_image image(nullptr);
    ASSERT_TRUE(image.Allocate(1, 3, 3));
    // Row at % 3 of plane at / 3 takes the byte, so '6' lands in row 2 of plane 1. A sum taken
    // across the planes row by row would differ.
    for (int at = 0; at < 9; ++at) *image.GetRow(at % 3, at / 3) = static_cast<unsigned char>('1' + at);
    EXPECT_EQ(image.GetChecksum(), 0xCBF43926);  // The check value of CRC-32, for "123456789".
}

TEST(ImageField, HasOnlyTheRowsThatWereAllocated) {
    prtfield_image image(nullptr);
    ASSERT_TRUE(image.Allocate(9, 3, 2));
    // Nine dots round up to 2 bytes a row, times 3 rows and 2 planes.
    EXPECT_EQ(image.GetStoredSize(), 12);
    std::memset(image.GetRow(2, 1), 0xFF, image.GetByteWidth());
    for (const auto& [row, plane] : {std::pair{3, 0}, {0, 2}, {-1, 0}, {0, -1}}) EXPECT_FALSE(image.GetRow(row, plane));

    ASSERT_TRUE(image.Allocate(0, 2, 1));
    EXPECT_TRUE(image.GetRow(1, 0));
    EXPECT_FALSE(image.GetRow(2, 0));
    EXPECT_EQ(image.GetStoredSize(), 0);

    EXPECT_FALSE(image.Allocate(-1, 1, 1));
    EXPECT_FALSE(image.Allocate(INT32_MAX, INT32_MAX, INT32_MAX));
    EXPECT_EQ(image.GetStoredSize(), 0);
    // Row 0 existed before the two refusals, so a failed Allocate also drops the earlier rows.
    EXPECT_FALSE(image.GetRow(0, 0));
}

TEST(ImageField, KeepsItsRowsWhenItIsMoved) {
    prtfield_image image(nullptr);
    ASSERT_TRUE(image.Allocate(1, 3, 3));
    for (int at = 0; at < 9; ++at) *image.GetRow(at % 3, at / 3) = static_cast<unsigned char>('1' + at);
    prtfield_image moved(std::move(image));
    prtfield_image assigned(nullptr);
    assigned = std::move(moved);
    // The sources must keep the same sum, so a move may not empty them.
    for (const prtfield_image* each : {&image, &moved, &assigned}) EXPECT_EQ(each->GetChecksum(), 0xCBF43926);
}

TEST(ImageField, ValidatesItsBounds) {
    struct Image : prtfield_image {
        using prtfield_image::prtfield_image;
        using prtfield_image::SetBounds;
    };
    TestPrinter printer;
    Image image(printer.device.GetCurrentSideFieldCollection());
    // The left edge rises to 0, and the bottom from 2 to the top, 5.
    image.SetBounds(-3, 5, 10, 2);
    EXPECT_EQ(image.GetBounds(), (ORect{0, 5, 10, 5}));
}

}  // namespace
}  // namespace vornask::test
