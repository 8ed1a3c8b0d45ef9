/*
 * Checks the escape codes as a whole: which ones a device supports, what each answers without
 * data, and how each copes with arbitrary blocks out of a document's text. The three tests share
 * the map kCodes, so a code that is added or removed must be changed there too. The first compares
 * the map with what the device reports, the second calls each code with null blocks, and the third
 * sends blocks of many sizes as text.
 */
#include <map>
#include <random>

#include "job_control/cutting_device.h"
#include "support/system.h"

namespace vornask::test {
namespace {

/// Every code that is handled, and what it answers without either block. A query has the size of its answer.
constexpr std::int64_t kQuery = -1;
// A fixed number is compared as it stands. For kQuery the size that comes back decides how large a
// buffer the second test provides.
const std::map<std::uint32_t, std::int64_t> kCodes = {
    {17, 1},         {19, 0},         {10028, 0},      {11000, 4},      {11001, 1},      {11002, kQuery},
    {11004, 1},      {11005, 1},      {11006, 1},      {11007, 0},      {11008, 0},      {11009, 0},
    {11010, 0},      {11011, 0},      {11012, 0},      {11015, 1},      {11017, 1},      {11018, 1},
    {11019, 1},      {11020, 1},      {11021, 1},      {11022, 0},      {11023, kQuery}, {11024, kQuery},
    {11025, 0},      {11027, 1},      {11029, 0},      {11030, kQuery}, {11031, kQuery}, {11032, 0},
    {11033, 0},      {11034, kQuery}, {11035, 20},     {11036, 1},      {11037, 1},      {11038, 0},
    {11040, 11},     {11041, kQuery}, {11042, kQuery}, {11043, 0},      {11044, 0},      {11045, kQuery},
    {11050, kQuery}, {11051, 0},      {11052, 0},      {11060, kQuery}, {11061, 0},      {11080, kQuery},
    {11081, kQuery}, {12000, 0},      {12002, 0},      {12003, 0},      {12004, 0},      {12005, kQuery},
    {12006, 0},      {12007, 0},      {12008, 0},      {12009, 0},      {12010, 1},      {12011, 0},
    {12012, 1},      {12013, 0},      {12014, kQuery}, {12015, kQuery}, {15001, 0},      {15010, 1},
    {15011, 0},      {15012, 0},      {15013, 0},      {15014, 0},      {15021, 0},      {15022, 0},
    {15023, 0},      {15031, 0},      {15032, 0},      {15033, 0},      {15034, 0},      {15040, 1},
    {15041, 0},      {15050, kQuery}, {16001, 0},      {19902, 0},
};

// These features bring in the codes 11045 and 12013 to 12015, which the plain printer does not
// support.
const PrinterDescription kCapable = {.preciseStockDimensions = true,
                                     .stockLookup = true,
                                     .xDimensions = {{1, 2, 250}, {1, 3, 375}},
                                     .ratios = {{1, 2, 5}}};

TEST(EscapeTable, SupportsItsCodesAndNoOthers) {
    TestPrinter capable(kCapable);
    TestPrinter plain;
    // Runs past the highest entry, 19902, so the gaps between codes are tried as well.
    for (std::uint32_t code = 0; code < 20000; ++code) {
        const bool known = kCodes.contains(code);
        const bool byModel = code == 11045 || (code >= 12013 && code <= 12015);
        EXPECT_EQ(capable.device.EscapeSupported(code), known) << code;
        EXPECT_EQ(plain.device.EscapeSupported(code), known && !byModel) << code;
        if (!known) {
            ASSERT_EQ(plain.Escape(code, 1), 0u) << code;
        }
    }
}

TEST(EscapeTable, EveryCodeDoesWithoutBlocksAndEveryQueryFillsTheSizeThatItNames) {
    for (const auto& [code, expected] : kCodes) {
        SCOPED_TRACE(code);
        // A new printer for each code, so that no escape meets settings left by the one before.
        TestPrinter printer(kCapable);
        const std::uint32_t result = printer.device.Escape(code, nullptr, nullptr);
        if (expected != kQuery) {
            EXPECT_EQ(result, expected);
            std::vector<char> room(4096);
            // The same code must also accept a room for an answer that it may not fill, here at an
            // odd offset. Its result is not compared.
            printer.device.Escape(code, nullptr, room.data() + 1);
            continue;
        }

        // Both answers are alike only if every byte was written. The blocks are unaligned and end with the answer.
        EXPECT_GT(result, 0u);
        std::vector<char> answers[] = {std::vector<char>(1 + result, 'x'), std::vector<char>(1 + result, 'y')};
        for (std::vector<char>& answer : answers) {
            EXPECT_EQ(printer.device.Escape(code, nullptr, answer.data() + 1), result);
            // The byte in front of the answer still holds x or y; without levelling it, the
            // comparison below would fail for each query.
            answer[0] = 0;
        }
        EXPECT_EQ(answers[0], answers[1]);
    }
}

TEST(EscapeTable, NoCodeReadsPastABlockOutOfText) {
    // The seed is fixed and mt19937 gives the same sequence everywhere, so a block that fails
    // comes back on the next run.
    std::mt19937 random(9);
    const LoggedErrors refusals;
    for (const auto& [code, expected] : kCodes) {
        TestPrinter printer(kCapable);
        // Must precede InitDoc, so that the document starts with escapes from its text allowed.
        printer.device.GetRegistry().SetBool("Settings:Passthrough/Passthrough Escape Text", true);
        printer.device.InitDoc();
        for (std::size_t size = 0; size < 140; ++size) {
            std::string block(size, '\0');
            // About half of the bytes are zero and the others lie below size + 8. Read as a length
            // or an offset, such a value falls close to the real end of the block: with 20 bytes
            // it is at most 27, either inside or slightly past it.
            for (char& byte : block) byte = static_cast<char>(random() % 2 == 0 ? 0 : random() % (size + 8));
            EXPECT_TRUE(SendAsText(printer.device, code, block, INT32_MAX, INT32_MIN));
            // All bits set gives the largest unsigned lengths and offsets, far beyond a block of
            // at most 139 bytes.
            EXPECT_TRUE(SendAsText(printer.device, code, std::string(size, '\xFF')));
        }
    }
}

}  // namespace
}  // namespace vornask::test
