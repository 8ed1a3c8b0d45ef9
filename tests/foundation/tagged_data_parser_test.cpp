/*
 * Checks that ParseTaggedData splits a text into tags and data without losing a character: the
 * pieces joined in order give the text back. Parse runs the real parser and ParseSlowly a simple
 * model of the same rules, and the two are compared on random text. The last test covers the
 * predicates, which want a colon after the tag's name where the parser does not.
 */
#include "vornask/foundation/tagged_data_parser.h"

#include <chrono>
#include <random>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

namespace vornask {
namespace {

using namespace TaggedDataParser;
using Text = std::u16string;
using Pieces = std::vector<std::pair<Text, bool>>;
constexpr bool kData = true;
constexpr bool kTag = false;

Pieces Parse(const Text& text) {
    OPointerArray<ParsedSubstring*> parsed;
    const int count = ParseTaggedData(text.c_str(), parsed);
    Pieces pieces;
    for (int i = 0; i < count; ++i) pieces.emplace_back(parsed[i]->GetString(), parsed[i]->IsData());
    parsed.RemoveAll();
    return pieces;
}

/// The rules at their plainest: search afresh each time, and creep past a bracket that opens no tag.
Pieces ParseSlowly(const Text& text) {
    Pieces pieces;
    std::size_t done = 0;
    for (std::size_t search = 0;;) {
        // The DEL form is looked for in the whole rest first, and ¶ only when none is left, so a ¶
        // tag ahead of a DEL tag ends up as data.
        std::size_t start = text.find(u"\x7F[", search);
        if (start == Text::npos) start = text.find(u"¶[", search);
        if (start == Text::npos) break;
        const bool isTemplate = text.substr(start + 1, 9) == u"[TEMPLATE";
        if (!isTemplate && text.substr(start + 1, 6) != u"[Clock") {
            // search is never beyond start, so a step of 2 lands at most just behind the marker.
            // In u"¶[TEMPLATE:A);]\x7F[" the steps run from 0 to 16, past the DEL at 15; by then
            // the ¶ tag at 0 lies behind, and the whole text is data.
            search += 2;
            continue;
        }
        if (start > done) pieces.emplace_back(text.substr(done, start - done), kData);
        done = start;
        // Without an end, done stays on the opener, and the rest goes out below as a data piece of
        // its own, even right after another.
        if (text.find(u");]", start) == Text::npos) break;
        done = search = text.find(u");]", start) + 3;

        const Text tag = text.substr(start, done - start);
        const std::size_t opener = isTemplate ? tag.find(u"Data(\"") : Text::npos;
        // 6 is the length of the opener. Without one, value is the size of the tag, no closer is
        // found and the tag stays whole. An opener without a closer gives two tag pieces in a row.
        const std::size_t value = opener == Text::npos ? tag.size() : opener + 6;
        const std::size_t closer = tag.find(u"\")", value);
        pieces.emplace_back(tag.substr(0, value), kTag);
        if (closer != Text::npos) pieces.emplace_back(tag.substr(value, closer - value), kData);
        if (value < tag.size()) pieces.emplace_back(tag.substr(closer == Text::npos ? value : closer), kTag);
    }
    if (done < text.size()) pieces.emplace_back(text.substr(done), kData);
    return pieces;
}

TEST(TaggedDataParser, CutsTagsFromData) {
    const Pieces cases[] = {
        {},
        {{u"x\x7F[abc", kData}},
        {{u"\x7F[TEMPLATE:A;Data(\"", kTag}, {u"123", kData}, {u"\");]", kTag}},
        {{u"¶[TEMPLATE:Data(\"", kTag}, {u"", kData}, {u"\");]", kTag}},
        {{u"¶[TEMPLATE:Data(\"", kTag}, {u"12);]", kTag}},
        {{u"ab", kData}, {u"¶[Clock:Data(\"1\");]", kTag}, {u"cd", kData}},
        {{u"ab", kData}, {u"¶[TEMPLATE:open", kData}},
        {{u"¶[TEMPLATE:A);]\x7F[", kData}},
        {{u"\x7F[TEMPLATE Data(\"", kTag}, {u"1", kData}, {u"\");]", kTag}, {u"¶[Clocks);]", kTag}},
    };
    for (const Pieces& pieces : cases) {
        Text text;
        for (const auto& piece : pieces) text += piece.first;
        EXPECT_EQ(Parse(text), pieces);
    }
}

TEST(TaggedDataParser, AgreesWithThePlainRulesOnRandomText) {
    const Text words[] = {u"\x7F[",    u"¶[",  u"\x7F[TEMPLATE:", u"¶[TEMPLATE:", u"\x7F[Clock:",
                          u"¶[Clock:", u");]", u"\");]",          u"\")",         u"Data(\"",
                          u"x",        u"¶",   u"\x7F",           u"[",           u"\x7F[TEMPLATE",
                          u"¶[Clock"};
    // The default seed gives the same texts in each run, so a failure can be repeated.
    std::minstd_rand random;
    for (int round = 0; round < 5000; ++round) {
        Text text;
        for (auto count = random() % 14; count > 0; --count) text += words[random() % std::size(words)];
        ASSERT_EQ(Parse(text), ParseSlowly(text)) << testing::PrintToString(text);
    }
}

TEST(TaggedDataParser, TakesAMegabyteOfBracketsInOnePass) {
    const auto start = std::chrono::steady_clock::now();
    for (const char16_t* unit : {u"\x7F[", u"¶[", u"¶[\x7F[", u"¶[Clock:"}) {
        Text text;
        while (text.size() < 1 << 20) text += unit;
        EXPECT_TRUE(Parse(text) == Pieces({{text, kData}}));
    }
    // Searching afresh for each bracket takes minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(TaggedDataParser, RecognisesTagsByTheirMarkers) {
    EXPECT_TRUE(HasTemplateTag(u"[TEMPLATE:¶[TEMPLATE:") && IsTaggedData(u"\x7F[Clock:"));
    EXPECT_FALSE(IsTaggedData(u"[TEMPLATE: [Clock:") || IsTaggedData(nullptr) || IsTagAt(nullptr));
    EXPECT_FALSE(IsTaggedData(u"¶[TEMPLATE ¶[Clock") || IsTagAt(u"¶[Clock"));
    EXPECT_TRUE(HasVariableTag(u"a¶\x7F<VAR"));
    EXPECT_FALSE(HasVariableTag(u"\x7F¶<VAR"));
    EXPECT_TRUE(IsTagAt(u"¶[Clock:"));
    // The DEL bracket further on is preferred here too, so the ¶ tag at the start does not count.
    EXPECT_FALSE(IsTagAt(u"¶[Clock:\x7F[") || IsTagAt(u"¶[x") || IsTagAt(u""));
}

}  // namespace
}  // namespace vornask
