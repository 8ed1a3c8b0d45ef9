/*
 * Checks the byte layout of the variable-length records and the bounds of the view that reads
 * them. A record is a fixed header with its data and a terminating zero behind it, and the tests
 * read it back as raw bytes at fixed offsets.
 */
#include <string>

#include <gmock/gmock.h>

#include "vornask/core/label_records.h"
#include "vornask/core/quendral_utility.h"
#include "vornask/core/record_block.h"

namespace vornask {
namespace {

TEST(Records, HoldTheirDataBehindTheHeader) {
    const auto linear = MakeRecord(QDBarCodeData{}, "12345");
    // 96 header bytes, five characters and the terminating zero make 102; the length field holds
    // 6, the zero included.
    const ByteView bytes(linear.get(), 102);
    EXPECT_EQ(bytes.Read<std::uint16_t>(0), 96);
    EXPECT_EQ(bytes.Read<std::uint16_t>(2), 6);
    EXPECT_EQ(bytes.String(96), "12345");

    const auto longer = MakeRecord(QD2DBarCodeData{}, "12345", 81);
    EXPECT_EQ(ByteView(longer.get(), 87).Read<std::uint16_t>(4), 6);
    EXPECT_EQ(ByteView(longer.get(), 87).String(81), "12345");
    EXPECT_STREQ(RecordData(*longer), "12345");
}

TEST(Records, DataBeyondTheLengthFieldStaysWhole) {
    const std::string data(70'000, 'x');
    const auto record = MakeRecord(QDRFIDData{}, data);
    // The 16-bit field stops at 65535, yet the text comes back whole.
    EXPECT_EQ(record->DataLength, UINT16_MAX);
    EXPECT_EQ(RecordData(*record), data);
}

TEST(Records, ACloneTakesNoMoreThanIsThere) {
    const std::string unaligned("-\4\0\7\0abcdef", 11);
    const auto whole = QuendralUtility::CloneSerializationParameters(unaligned.data() + 1);
    EXPECT_EQ(ByteView(whole.get(), whole->TotalSize).Bytes(4, 3), "abc");
    // The stored total says 7, but the view has five bytes, so the clone's total is cut to 5.
    EXPECT_EQ(CloneRecord<QDSerializationParameters>(ByteView(unaligned).Sub(1, 5))->TotalSize, 5);
}

TEST(ByteView, NeverReadsPastItsEnd) {
    const ByteView bytes("a\0b", 3);
    EXPECT_EQ(bytes.Read<std::uint16_t>(2), std::nullopt);
    EXPECT_EQ(bytes.ReadOrZero<std::uint32_t>(2), std::uint32_t{'b'});
    // 1 + SIZE_MAX wraps round to 0, so a plain sum would pass for in range.
    EXPECT_EQ(bytes.Bytes(1, SIZE_MAX), std::nullopt);
    EXPECT_EQ(bytes.String(), "a");
    EXPECT_EQ(bytes.String(2), std::nullopt);
    EXPECT_EQ(bytes.WideString(), std::nullopt);
    EXPECT_EQ(ByteView::Unsized(nullptr).ReadOrZero<int>(8), 0);
}

}  // namespace
}  // namespace vornask
