/*
 * Checks the conversions between code pages and UTF-16 against fixed pairs of bytes and text. Two
 * helpers, Decode and Encode, wrap the calls and return strings, so most tests are plain
 * comparisons. The tests then turn to malformed input, characters that a page lacks, buffers that
 * are too small and lead bytes.
 */
#include "vornask/platform/code_pages.h"

#include <string>

#include <gmock/gmock.h>

namespace vornask {
namespace {

// The first call has no output buffer and only measures, the second fills a string of that size. A
// refused code page measures 0 and so gives an empty string.
std::u16string Decode(std::uint32_t codePage, std::string_view bytes) {
    const int size = static_cast<int>(bytes.size());
    std::u16string text(MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0), u'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), static_cast<int>(text.size()));
    return text;
}

// The text has to fit into 1024 bytes. A failed conversion returns 0, which gives an empty string
// here.
std::string Encode(std::uint32_t codePage, std::u16string_view text, std::uint32_t flags = 0) {
    char bytes[1024];
    return {bytes,
            bytes + WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), bytes, 1024)};
}

TEST(CodePages, ConvertPublishedCharactersBothWays) {
    const struct {
        std::uint32_t codePage;
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {437, "\x82\xDB", u"é█"},
        {850, "\x9B\xF4", u"ø¶"},
        {874, "\xA1", u"ก"},
        {932, "\\\x93\xFA\xB1\x83\x5E", u"\\日ｱタ"},
        {932, "\x81\xE0\xFA\x5C", u"≒纊"},  // Each has a second code.
        {936, "\xD6\xD0\x80", u"中€"},
        {949, "\xC7\xD1", u"한"},
        {950, "\xA4\xA4", u"中"},
        {1250, "\xA3", u"Ł"},
        {1251, "\xC6", u"Ж"},
        {CP_ACP, "\x80\x81\x8D\x8F\x90\x9D", u"€\x81\x8D\x8F\x90\x9D"},
        {1253, "\xD9", u"Ω"},
        {1254, "\xF0", u"ğ"},
        {1255, "\xE0", u"\u05D0"},
        {1256, "\xC7", u"\u0627"},
        {1257, "\xE0", u"ą"},
        {1258, "a\xEC\xF5", u"a\u0301ơ"},
        {CP_UTF8, "aé€😀", u"aé€😀"},
    };
    for (const auto& [codePage, bytes, text] : cases) {
        EXPECT_EQ(Decode(codePage, bytes), text) << codePage;
        // Best fits are switched off, so a look-alike can't pass for the character itself.
        EXPECT_EQ(Encode(codePage, text, WC_NO_BEST_FIT_CHARS), bytes) << codePage;
    }
}

TEST(CodePages, BytesThatStandForNothingBecomeTheReplacementCharacter) {
    EXPECT_EQ(Decode(932, "a\x93"), u"a\uFFFD");
    // In turn a lone continuation byte, a cut sequence, an overlong form, a surrogate and a value
    // above U+10FFFF. Each becomes a single replacement character, and the 'z' after it survives.
    for (const char* bytes : {"\x80", "\xE2\x82", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(Decode(CP_UTF8, bytes + std::string("z")), u"\uFFFDz");
    }
    EXPECT_EQ(Encode(CP_UTF8, u"\xD800z"), "\uFFFDz");
}

TEST(CodePages, AMissingCharacterBecomesALookAlikeOrTheDefault) {
    // The last character is two UTF-16 units but yields one question mark.
    EXPECT_EQ(Encode(1252, u"Łź中😀"), "Lz??");
    EXPECT_EQ(Encode(1252, u"Łź", WC_NO_BEST_FIT_CHARS), "??");

    char bytes[3];
    bool usedDefault = false;
    // A length of -1 takes in the terminator, so 'a', '*' and the zero fill the three bytes
    // exactly.
    EXPECT_EQ(WideCharToMultiByte(1252, 0, u"a中", -1, bytes, 3, "*", &usedDefault), 3);
    EXPECT_STREQ(bytes, "a*");
    EXPECT_TRUE(usedDefault);
}

TEST(CodePages, RefuseASmallBufferAndAnUnknownCodePage) {
    char byte = 0;
    // The character needs two bytes, so nothing is converted.
    EXPECT_EQ(WideCharToMultiByte(932, 0, u"日", 1, &byte, 1), 0);
    EXPECT_EQ(Decode(12345, "a"), u"");
}

TEST(CodePages, KnowTheirLeadBytes) {
    for (int byte = 0; byte < 256; ++byte) {
        const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        EXPECT_EQ(IsDBCSLeadByteEx(932, static_cast<std::uint8_t>(byte)), lead) << byte;
        EXPECT_FALSE(IsDBCSLeadByteEx(1252, static_cast<std::uint8_t>(byte)));
    }
}

}  // namespace
}  // namespace vornask
