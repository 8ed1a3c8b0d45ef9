/*
 * Checks OString and OStringArray by editing a text and comparing what comes back. The tests turn
 * on the two readings of one text, wide characters and the bytes of a code page, and on arguments
 * that lie outside the text. Each test makes its own strings, but within a test the statements
 * build on the edits before them.
 */
#include "vornask/core/string.h"

#include <numeric>
#include <string>

#include <gmock/gmock.h>

namespace vornask {
namespace {

TEST(OString, EveryByteComesBackThroughEveryEdit) {
    std::string all(256, '\0');
    std::iota(all.begin(), all.end(), '\0');
    for (const std::uint32_t codePage : {kRawCodePage, std::uint32_t{CP_ACP}}) {
        OString text = OString::CreateUsingCodePage(all, codePage);
        EXPECT_EQ(text.Narrow(), all);
        EXPECT_EQ((text.Left(140) + text.Mid(140)).Narrow(), all);
        EXPECT_EQ(OString(text.Wide()).Narrow(), all);
        // The piece holds a byte above ASCII, and taking it out again must leave the 256 bytes
        // exactly as they were, since the doubling below starts from them.
        text.Insert(3, OString::Raw("<\x80>"));
        EXPECT_EQ(text.Replace("<\x80>", ""), 1);
        text += text;
        text.SetRaw();
        EXPECT_EQ(text.Narrow(), all + all);
    }
}

TEST(OString, HasANarrowViewInItsCodePage) {
    OString text = u"日a";
    // The character is missing from the bytes but not from the text: once the code page is 932,
    // the same string yields 0x93 0xFA for it.
    EXPECT_EQ(text.Narrow(), "?a");
    text.SetCodePage(932);
    text << u"本" << -12 << 'x';
    EXPECT_EQ(text.Narrow(),
              "\x93\xFA"
              "a\x96\x7B-12x");
    EXPECT_EQ(text.ToUtf8(), "日a本-12x");
    EXPECT_EQ(text.Mid(2, 1).Narrow(), "\x96\x7B");
    text.SetRaw();
    // SetRaw turns the bytes into characters: 2 + 1 + 2 + 3 + 1 = 9, where the text had 7 before.
    EXPECT_EQ(text.GetLength(), 9);
}

TEST(OString, PositionsOutOfRangeAreCutToTheText) {
    OString text = "abcabc";
    EXPECT_EQ(text.Find("bc", -1), 1);
    EXPECT_EQ(text.Find("bc", 2), 4);
    EXPECT_EQ(text.Find("bc", INT32_MAX), -1);
    EXPECT_EQ(text.Mid(4, INT32_MAX), "bc");
    EXPECT_EQ(text.Mid(9) + text.Left(-1) + text.Right(INT32_MIN), "");
    EXPECT_EQ(text[-1] + text[6], 0);
    // Position 7 is past the end, so nothing goes. The next call cuts its count to the one letter
    // left, giving "abcab", and the insertion at 99 lands at the end.
    text.Delete(7);
    text.Delete(5, INT32_MAX);
    text.Insert(99, "!");
    EXPECT_EQ(text, "abcab!");
}

TEST(OString, ReplacesTrimsAndCompares) {
    OString text = " \taXa\r\n";
    // The new text contains the pattern, so the search has to go on behind each replacement; the
    // count stays 2.
    EXPECT_EQ(text.Replace("a", "aa"), 2);
    text.Trim();
    EXPECT_EQ(text, "aaXaa");
    EXPECT_EQ(text.CompareNoCase("AAxAA"), 0);
    EXPECT_LT(text.CompareNoCase("AAxAAa"), 0);
    text.Trim(u"aX");
    EXPECT_EQ(text, "");
}

TEST(OString, ReadsTheNumberItBeginsWith) {
    const std::pair<const char*, std::int32_t> cases[] = {{" +12x", 12},
                                                          {"-7", -7},
                                                          {"x1", 0},
                                                          {"", 0},
                                                          {"99999999999999999999999", INT32_MAX},
                                                          {"-2147483649", INT32_MIN}};
    for (const auto& [text, number] : cases) EXPECT_EQ(OString(text).ToLong(), number) << text;
}

TEST(OStringArray, SplitKeepsEmptyPieces) {
    OStringArray pieces;
    pieces.Split(",a,,b,", ",");
    EXPECT_EQ(pieces, OStringArray({"", "a", "", "b", ""}));
    pieces.Split("", ",");
    EXPECT_TRUE(pieces.IsEmpty());
}

TEST(OStringArray, SplitTakesASeparatorOfTwoBytesWholeOutOfRawText) {
    OStringArray pieces;
    // The raw text holds the dot as two characters of one byte each, the separator as one
    // character. The split must match them by bytes and take out both.
    pieces.Split(OString::Raw("a·b"), OString::CreateUsingCodePage("·", kUtf8CodePage));
    EXPECT_EQ(pieces, OStringArray({"a", "b"}));
}

}  // namespace
}  // namespace vornask
