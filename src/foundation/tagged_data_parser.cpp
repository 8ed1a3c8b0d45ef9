#include "vornask/foundation/tagged_data_parser.h"

#include <algorithm>
#include <memory>

#include "vornask/foundation/markers.h"

#include "foundation/tag_openers.h"

namespace vornask {
namespace {

using Text = std::u16string_view;
constexpr std::size_t kNone = Text::npos;

constexpr Text kVariableOpener = u"\xB6\x7F<VAR";
/// The parse tells the kinds of tag apart by these, colon or not.
constexpr Text kTemplateKind = kTemplateWord.substr(0, kTemplateWord.size() - 1);
constexpr Text kClockKind = kClockWord.substr(0, kClockWord.size() - 1);
constexpr Text kDataOpener = u"Data(\"";
constexpr Text kDataCloser = u"\")";

Text View(const char16_t* text) { return text ? text : u""; }

bool IsMarker(char16_t character) { return character == kWideDel || character == kWidePilcrow; }

bool HasTag(Text text, Text word) {
    for (std::size_t at = 0; (at = text.find(word, at + 1)) != kNone;) {
        if (IsMarker(text[at - 1])) return true;
    }
    return false;
}

/// `FindTagStart` for positions that never go back. It remembers what it found, so the text is searched only once.
class OpenerSearch {
public:
    explicit OpenerSearch(Text text) : text_(text), del_(text.find(kDelOpener)), pilcrow_(text.find(kPilcrowOpener)) {}

    std::size_t From(std::size_t start) {
        if (del_ < start) del_ = text_.find(kDelOpener, start);
        if (del_ != kNone) return del_;
        if (pilcrow_ < start) pilcrow_ = text_.find(kPilcrowOpener, start);
        return pilcrow_;
    }

private:
    Text text_;
    std::size_t del_;
    std::size_t pilcrow_;
};

void Add(OPointerArray<ParsedSubstring*>& pieces, Text text, bool data) {
    TaggedDataParser::AddSubstring(pieces, text.data(), text.size(), data);
}

void AddTemplateTag(OPointerArray<ParsedSubstring*>& pieces, Text tag) {
    Text before;
    Text rest;
    std::optional<Text> value;
    TaggedDataParser::SplitDataTag(tag, before, value, rest);
    Add(pieces, before, false);
    if (value) Add(pieces, *value, true);
    if (!rest.empty()) Add(pieces, rest, false);
}

}  // namespace

void ParsedSubstring::Setstring(const char16_t* text) {
    if (text) text_ = text;
}

void ParsedSubstring::Setstring(const char16_t* text, std::size_t count) {
    if (!text || count == 0) return;
    std::size_t length = 0;
    while (length < count && text[length] != 0) ++length;
    text_.assign(text, length);
}

namespace TaggedDataParser {

bool HasTemplateTag(const char16_t* text) { return HasTag(View(text), kTemplateWord); }

bool HasClockTag(const char16_t* text) { return HasTag(View(text), kClockWord); }

bool HasVariableTag(const char16_t* text) { return View(text).find(kVariableOpener) != kNone; }

bool IsTaggedData(const char16_t* text) { return HasTemplateTag(text) || HasClockTag(text); }

const char16_t* FindTagStart(const char16_t* text) {
    const std::size_t start = OpenerSearch(View(text)).From(0);
    return start == kNone ? nullptr : text + start;
}

bool IsTagAt(const char16_t* text) {
    if (!text || !IsMarker(*text)) return false;
    // Asked at every marker of a text, so the rest is looked at only for what begins like a tag.
    const auto follows = [=](Text word) {
        return std::mismatch(word.begin(), word.end(), text + 1).first == word.end();
    };
    return (follows(kTemplateWord) || follows(kClockWord)) && FindTagStart(text) == text;
}

int ParseTaggedData(const char16_t* text, OPointerArray<ParsedSubstring*>& pieces) {
    pieces.RemoveAll();
    const Text all = View(text);
    OpenerSearch openers(all);
    std::size_t done = 0;

    for (std::size_t search = 0, tag = 0; (tag = openers.From(search)) != kNone;) {
        const bool isTemplate = all.substr(tag + 1).starts_with(kTemplateKind);
        if (!isTemplate && !all.substr(tag + 1).starts_with(kClockKind)) {
            search = tag + kDelOpener.size();
            continue;
        }

        if (tag > done) Add(pieces, all.substr(done, tag - done), true);
        done = tag;
        const std::size_t close = all.find(kWideTagEnd, tag);
        if (close == kNone) break;

        done = search = close + kWideTagEnd.size();
        if (isTemplate) {
            AddTemplateTag(pieces, all.substr(tag, done - tag));
        } else {
            Add(pieces, all.substr(tag, done - tag), false);
        }
    }

    if (done < all.size()) Add(pieces, all.substr(done), true);
    return pieces.GetSize();
}

void AddSubstring(OPointerArray<ParsedSubstring*>& pieces, const char16_t* text, std::size_t count, bool data) {
    auto piece = std::make_unique<ParsedSubstring>();
    piece->Setstring(text, count);
    piece->SetDataFlag(data);
    pieces.Push(std::move(piece));
}

void SplitDataTag(Text tag, Text& before, std::optional<Text>& value, Text& rest) {
    const std::size_t opener = tag.find(kDataOpener);
    before = tag.substr(0, opener == kNone ? kNone : opener + kDataOpener.size());
    rest = tag.substr(before.size());
    value.reset();
    if (const std::size_t closer = rest.find(kDataCloser); closer != kNone) {
        value = rest.substr(0, closer);
        rest.remove_prefix(closer);
    }
}

}  // namespace TaggedDataParser

}  // namespace vornask
