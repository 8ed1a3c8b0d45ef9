/*
 * Checks the core library's number helpers against answers worked out elsewhere: zlib's checksum,
 * published SHA-256 digests, and literals for scaled division, lengths, dates and palette colours.
 * The tests share no state and can run in any order. The checksum and the digest are also fed in
 * pieces, because a running calculation has to end where a single call over the same bytes does.
 */
#include <random>
#include <vector>

#include <gmock/gmock.h>
#include <zlib.h>

#include "vornask/core/crc32.h"
#include "vornask/core/math_utility.h"
#include "vornask/core/measurement.h"
#include "vornask/core/palette.h"
#include "vornask/core/sha256.h"
#include "vornask/core/time_utility.h"

namespace vornask {
namespace {

TEST(CRC32, AgreesWithZlibAtEveryLengthAlignmentAndCut) {
    EXPECT_EQ(CRC32("123456789", 9), 0xCBF43926u);

    std::vector<unsigned char> bytes(700);
    std::minstd_rand random;
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(random());
    for (std::size_t size = 0; size < 690; ++size) {
        // The start moves through seven offsets while the length grows, so lengths meet differing
        // alignments. The furthest end is at most 6 + 689 = 695, inside the 700 bytes.
        const unsigned char* start = bytes.data() + size % 7;
        // The cut lies from 0 to size, both included, so either piece may be empty.
        const std::size_t cut = random() % (size + 1);
        CRC32_Calculator pieces;
        pieces.CRC32(start, cut);
        pieces.CRC32(start + cut, size - cut);
        ASSERT_EQ(CRC32(start, size), crc32_z(0, start, size)) << size;
        ASSERT_EQ(pieces.GetValue(), crc32_z(0, start, size)) << size << " cut at " << cut;
    }
}

std::string Hex(const SHA256::Digest& digest) {
    std::string hex;
    for (const std::uint8_t byte : digest) hex += {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    return hex;
}

TEST(SHA256, GivesThePublishedDigestsInOnePieceOrInMany) {
    const struct {
        std::string message;
        const char* digest;
    } vectors[] = {
        {"abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {"", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
        {std::string(1000000, 'a'), "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"},
    };
    for (const auto& [message, digest] : vectors) {
        EXPECT_EQ(Hex(SHA256::Of(message)), digest) << message.size();
        SHA256 pieces;
        // Pieces grow from 1 to 97 bytes and start again at 1, so they straddle the 64-byte blocks
        // at changing places; substr shortens the last one. The empty message gets no Update at
        // all before Finish.
        for (std::size_t at = 0, piece = 1; at < message.size(); at += piece, piece = piece % 97 + 1) {
            pieces.Update(std::string_view(message).substr(at, piece));
        }
        EXPECT_EQ(Hex(pieces.Finish()), digest) << message.size();
    }
}

TEST(MulDivS, TruncatesTowardZeroAndNeverTraps) {
    // Each row is a, b, c and a * b / c. A zero divisor gives 0, INT32_MAX * 4 needs more than 32
    // bits before the division, and INT32_MIN / -1 is 2^31, which is held at INT32_MAX.
    const std::int32_t cases[][4] = {
        {5, 1, 2, 2}, {-5, 1, 2, -2}, {1, 1, 0, 0}, {INT32_MAX, 4, 8, INT32_MAX / 2}, {INT32_MIN, 1, -1, INT32_MAX}};
    for (const auto& [a, b, c, result] : cases) EXPECT_EQ(MathUtility::MulDivS(a, b, c), result) << a;
}

TEST(Measurement, ReadsANumberAndItsUnit) {
    // The flag settles the unit where the text names none: a bare 2 is 2 mm or 2 in, which is
    // 50800 microns.
    const std::tuple<const char*, bool, std::int32_t> cases[] = {
        {"1.5 in", true, 38100}, {" +2cm", false, 20000}, {"-0.25 mm", false, -250}, {"2", true, 2000},
        {"2", false, 50800},     {"wide", true, 0},       {"nan", true, 0},          {"99999999999", true, INT32_MAX}};
    for (const auto& [text, metric, microns] : cases) {
        Measurement length;
        length.SetText(text, metric);
        EXPECT_EQ(length.Microns(), microns) << text;
    }
}

TEST(Measurement, WritesItselfInSteps) {
    EXPECT_EQ(Measurement::FromInches(6).Text("0.1 mm"), "152.4 mm");
    EXPECT_EQ(Measurement::FromMillimeters(100).Text("0.25 in"), "4.00 in");
    EXPECT_EQ(Measurement::FromMicrons(-20).Text("0.1 mm"), "0.0 mm");
    EXPECT_EQ(Measurement::FromMicrons(25401).MilsRoundedUp(), 1001);
}

TEST(Measurement, GivesBackTheDotsItWasGiven) {
    for (const std::int32_t resolution : {203, 300, 600}) {
        for (std::int32_t dots = -50; dots < 5000; dots += 7) {
            Measurement length;
            length.SetDots(dots, resolution);
            ASSERT_EQ(length.Dots(resolution), dots);
        }
    }
}

TEST(TimeUtility, KnowsTheCalendar) {
    // Twenty years with five leap days make 7305, and January and February of 2000 add 60.
    EXPECT_EQ(TimeUtility::DaysSince1980(3, 1, 2000), 7365);
    // 2100 is no leap year, so this date does not exist and gives 0.
    EXPECT_EQ(TimeUtility::DaysSince1980(2, 29, 2100), 0);
    EXPECT_EQ(TimeUtility::DaysInPreviousMonth(3, 2024), 29);
    EXPECT_EQ(TimeUtility::DaysInPreviousMonth(1, 2024), 31);
}

TEST(Palette, FindsTheClosestColour) {
    const std::uint32_t colors[] = {kColorBlack, 0x0000FF, kColorWhite};
    Palette palette;
    palette.Set(colors, 3, Palette::kRGB);
    EXPECT_EQ(palette.GetClosestPaletteColorIndex(0x2020C0), 1u);
    EXPECT_EQ(palette.GetClosestPaletteColorIndex(0xC0C0C0), 2u);
}

}  // namespace
}  // namespace vornask
