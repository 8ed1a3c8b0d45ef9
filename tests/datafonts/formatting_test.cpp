/*
 * Checks the two formatters that rewrite encoded bar-code data for a printer. FormatCode128
 * replaces control bytes by command strings and must know the current set to choose them, so its
 * tests follow the set through a text, across calls and after edits. FormatMaxiCode takes a
 * message apart and fills its parts into a pattern.
 */
#include <gmock/gmock.h>

#include "vornask/datafonts/format_code128.h"
#include "vornask/datafonts/format_maxicode.h"

namespace vornask::test {
namespace {

// Each command gets its own visible name, so the result shows which reading of a control byte was
// chosen.
FormatCode128 Formatter(std::string_view data = {}) {
    FormatCode128 format(OString::Raw(data));
    format.StartA("<SA>");
    format.StartB("<SB>");
    format.StartC("<SC>");
    format.SwitchA("<A>");
    format.SwitchB("<B>");
    format.SwitchC("<C>");
    format.Shift("<S>");
    format.FNC1("<1>");
    format.FNC2("<2>");
    format.FNC3("<3>");
    format.FNC4A("<4A>");
    format.FNC4B("<4B>");
    return format;
}

// \344 is the switch to B in sets A and C but FNC4 in B, and \345 the reverse. A shift holds
// through FNC4 to the character behind it: in set A, \342\344x gives <S><4B>x, and the next \344
// is a switch again. Controls without a meaning in the current set pass through as bytes.
TEST(FormatCode128, ReadsEachControlInItsSet) {
    const struct {
        const char *data, *expected;
    } cases[] = {
        {"\350\346Ab\344i\345\t\345I\340\341", "<SB><1>Ab<4B>i<A>\t<4A>I<3><2>"},
        {"\347\342\344x\344y", "<SA><S><4B>x<B>y"},
        {"\35112\346\342\340\347\345X\34334\344", "<SC>12<1>\342\340\347<A>X<C>34<B>"},
        {"\344\345\342\343", "<4B><4A>\342\343"},
    };
    for (const auto& [data, expected] : cases) {
        FormatCode128 format = Formatter(data);
        EXPECT_EQ(format.Format().Narrow(), expected);
        // The second call must start from the beginning again and not go on in the set where the
        // first ended.
        EXPECT_EQ(format.Format().Narrow(), expected);
    }
}

TEST(FormatCode128, GoesOnInPiecesAndOffersOrdinaryBytes) {
    FormatCode128 format = Formatter();
    // A result of true means the byte is dealt with, even if nothing was pushed, so "."
    // disappears; false leaves "x" to be copied. The set passed in takes a shift into account,
    // hence the b between the two a's.
    format.SetEncodeCallback([](std::uint16_t set, unsigned char byte, OTypedArray<unsigned char>& output) {
        if (byte == '?') output.Push(set == Code128Set::A ? 'a' : 'b');
        return byte != 'x';
    });
    EXPECT_EQ(format.Encode(OString::Raw("\347?\342??.x\342")).Narrow(), "<SA>a<S>bax<S>");
    // Set A lasts into the next piece, but the shift left open at the end of the last one does
    // not: the result is a, not b.
    EXPECT_EQ(format.Encode("?").Narrow(), "a");
}

TEST(FormatCode128, RemovesControls) {
    const struct {
        bool (*remove)(OString&);
        std::string text, expected;
    } cases[] = {
        {FormatCode128::RemoveLeadingFNC1, "\351\34612", "\35112"},
        {FormatCode128::RemoveLeadingFNC1, "\346\3461", "\3461"},
        {FormatCode128::RemoveLeadingFNC1, "1\346", "1\346"},
        {FormatCode128::RemoveStartCharAndFNC1, "\347\346X", "X"},
        {FormatCode128::RemoveStartCharAndFNC1, "\346X", "\346X"},
        {FormatCode128::RemoveCodesetCharacters, "\351\344X\342\346\343", "X\342\346"},
        {FormatCode128::RemoveCodesetCharacters, "", ""},
    };
    for (const auto& [remove, before, expected] : cases) {
        OString text = before;
        // The return value tells whether the text was changed. Of two FNC1 in front one is
        // removed, and a start character before it stays unless the function takes that too.
        EXPECT_EQ(remove(text), before != expected);
        EXPECT_EQ(text.Narrow(), expected);
    }
}

TEST(FormatCode128, SwitchesToSetBWithoutSplittingAPair) {
    const struct {
        const char *data, *expected;
    } cases[] = {
        {"\35112345", "<SC>1234<B>5"},
        {"\351\3461234", "<SC><1>123<B>4"},
        {"\350x\34312", "<SB>x<C>12<B>"},
        {"\350x\3431", "<SB>x<B>1"},
        {"\35112\345X\343", "<SC>12<A>X<B>"},
        {"\3511", "<SB>1"},
        {"\347X", "<SA>X<B>"},
        {"\350x", "<SB>x"},
    };
    for (const auto& [data, expected] : cases) {
        FormatCode128 format = Formatter(data);
        OString text = format.Format();
        // The true says that the text is already formatted, so the sets have to be found again
        // from the command strings. With "<SC>12345" the 5 has no partner and moves behind <B>; a
        // set C that would be left with no pair is replaced by B.
        format.SwitchToCodesetB(text, true);
        EXPECT_EQ(text.Narrow(), expected);
        // The formatter itself must have followed into set B, where \344 reads as FNC4.
        EXPECT_EQ(format.Encode(OString::Raw("\344")).Narrow(), "<4B>");
    }
    OString plain = OString::Raw("\35112\3443");
    // With false the text still holds control bytes, and the whole of it is written in set B,
    // switches dropped.
    Formatter().SwitchToCodesetB(plain, false);
    EXPECT_EQ(plain.Narrow(), "<SB>123");

    FormatCode128 alike = Formatter("\3511234");
    // Start C now begins with the very string of switch C, so the longer command has to be
    // recognized first or "!" would be taken for data.
    alike.StartC("<C>!");
    OString pairs = alike.Format();
    alike.SwitchToCodesetB(pairs, true);
    EXPECT_EQ(pairs.Narrow(), "<C>!1234<B>");
}

TEST(FormatMaxiCode, FillsInThePartsOfTheMessage) {
    const struct {
        const char* message;
        int mode;
        const char *pattern, *expected;
    } cases[] = {
        {"[)>\03601\035961234\03584\03512345\035a\035b", 2, "%h|%y|%z5-%z4|%z|%cc|%cs|%sm|%m",
         "[)>\03601\03596|96|01234-0000|012340000|084|1234|a\035b|2"},
        {"12345678901\035840", 2, "%h|%p|%cc|%cs|%sm", "[)>\03601\03500|123456789|840|000|"},
        {"1234", 3, "%p %z5 %%m %", "001234 %z5 %3 %"},
        {"B1050AB\0351\0352\035%p%m%y%z", 3, "%sm/%p", "%p%m%y%z/B1050A"},
        {"[", 2, "%y%p", "0[000000000"},
    };
    // Parts are brought to their size with zeros or by cutting: 84 becomes 084, and in mode 3
    // "1234" becomes 001234 and "B1050AB" becomes B1050A. What is filled in is not searched again,
    // so a message of "%p%m" stays as it is. Names the mode does not know, such as %z5 in mode 3,
    // are left standing.
    for (const auto& [message, mode, pattern, expected] : cases) {
        EXPECT_EQ(FormatMaxiCode(message, mode).Format(pattern).Narrow(), expected);
    }
}

}  // namespace
}  // namespace vornask::test
