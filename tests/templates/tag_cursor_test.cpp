#include "vornask/templates/tag_cursor.h"

#include <random>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "templates/tagged_text.h"

namespace vornask::test {
namespace {

/// The rules of the walk at their plainest, searching the whole text for every tag.
struct PlainCursor {
    int Take() {
        static const std::pair<const char*, int> kOrder[] = {
            {"@[TEMPLATE", 2},           {"@[OffsetField", 5},         {"@[ReferenceField", 6},
            {"@[DateTimeField", 3},      {"@[PrinterResponseData", 4}, {"@[RangeField", 7},
            {"@[TextTransformField", 8}, {"@[VirtualField", 10},       {"@[OutputOptionsField", 11},
        };
        for (const auto& [opener, kind] : kOrder) {
            start = text.find(opener, kind == 2 ? scan : 0);
            if (start == text.npos) continue;
            const std::size_t end = text.find(");]", start);
            if (end == text.npos) return 0;
            scan = end + 3;
            tag = text.substr(start, scan - start);
            text.erase(start, tag.size());
            return kind;
        }
        return 0;
    }

    void Replace(const std::string& name) {
        const std::string run = name.empty() ? "" : "@~" + name + "~@";
        text.insert(start, run);
        scan = start + run.size();
    }

    std::string text;
    std::string tag;
    std::size_t start = 0;
    std::size_t scan = 0;
};

/// Tags, and pieces of tags, dropped into each other, so that cutting one out often makes another whole.
std::string Jumble(std::minstd_rand& random) {
    static const std::string kPieces[] = {
        "@[TEMPLATE);]",
        "@[TEMPLATE:a);]",
        "@[OffsetField);]",
        "@[ReferenceField);]",
        "@[DateTimeField);]",
        "@[PrinterResponseData);]",
        "@[RangeField);]",
        "@[TextTransformField);]",
        "@[VirtualField);]",
        "@[OutputOptionsField);]",
        "[TEMPLATE);]",
        "[RangeField);]",
        "@[ReferenceField:a(",
        "@",
        ");]",
        "some plain text",
    };
    std::string text;
    for (auto pieces = random() % 10; pieces > 0; --pieces) {
        const std::size_t position = random() % 2 ? text.size() : random() % (text.size() + 1);
        text.insert(position, kPieces[random() % std::size(kPieces)]);
    }
    return text;
}

/// Runs of offsets, each followed by templates that lack their pilcrow but the first, so that the run put in place of
/// each opens the next, and the tags are taken far apart by turns. They stretch over many of the cursor's pieces.
std::string Chains(std::minstd_rand& random) {
    std::string text;
    for (auto chains = 1 + random() % 3; chains > 0; --chains) {
        for (auto offsets = random() % 12; offsets > 0; --offsets) text += "@[OffsetField);]";
        text += "@";
        for (auto templates = random() % 12; templates > 0; --templates) {
            text += random() % 4 ? "[TEMPLATE:a);]" : Jumble(random);
        }
    }
    return text;
}

/// Walks the text with the cursor and with the plain rules side by side, replacing some tags and not others.
void ExpectTakenAsByASearchOfTheWholeText(const std::string& text, std::minstd_rand& random) {
    PlainCursor plain{text};
    SCOPED_TRACE(plain.text);
    PctDynamicData_FieldData cursor(OString::Raw(Marked(plain.text)), PctSerializationData());

    while (const int kind = plain.Take()) {
        ASSERT_EQ(cursor.FindNextTag(), kind);
        ASSERT_EQ(Readable(cursor.GetTagText().Narrow()), plain.tag);
        if (random() % 4 == 0) continue;
        const std::string name = random() % 2 ? "<V>" : "";
        plain.Replace(name);
        cursor.ReplaceTag(name);
    }
    ASSERT_EQ(cursor.FindFirstTag(), PctKind::None);
    cursor.ReplaceTag("no tag to replace");
    ASSERT_EQ(Readable(cursor.GetFieldText().Narrow()), plain.text);
}

TEST(TagCursor, TakesTheTagsThatASearchOfTheWholeTextFinds) {
    std::minstd_rand random;
    for (int round = 0; round < 3000; ++round) ExpectTakenAsByASearchOfTheWholeText(Jumble(random), random);
    for (int round = 0; round < 1000; ++round) ExpectTakenAsByASearchOfTheWholeText(Chains(random), random);
}

}  // namespace
}  // namespace vornask::test
