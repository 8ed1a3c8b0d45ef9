#include "vornask/templates/tag_cursor.h"

#include <algorithm>
#include <iterator>

#include "vornask/foundation/markers.h"

namespace vornask {
namespace {

using Text = std::u16string_view;

struct TagKind {
    Text opener;  ///< Whatever follows it.
    std::int32_t kind;
};

/// In the order in which they are taken.
constexpr TagKind kTagKinds[] = {
    {u"\xB6[TEMPLATE", PctKind::Template},
    {u"\xB6[OffsetField", PctKind::Offset},
    {u"\xB6[ReferenceField", PctKind::Reference},
    {u"\xB6[DateTimeField", PctKind::DateTime},
    {u"\xB6[PrinterResponseData", PctKind::PrinterData},
    {u"\xB6[RangeField", PctKind::Range},
    {u"\xB6[TextTransformField", PctKind::TextTransform},
    {u"\xB6[VirtualField", PctKind::VirtualData},
    {u"\xB6[OutputOptionsField", PctKind::OutputOptions},
};
constexpr std::size_t kTemplateRank = 0;

constexpr std::size_t kLongestOpener = [] {
    std::size_t longest = 0;
    for (const TagKind& tag : kTagKinds) longest = std::max(longest, tag.opener.size());
    return longest;
}();

/// The end of a tag as it reads in text held last character first.
constexpr Text kReversedTagEnd = u"];)";
static_assert(kReversedTagEnd.size() == kWideTagEnd.size() && kReversedTagEnd.front() == kWideTagEnd.back() &&
              kReversedTagEnd.back() == kWideTagEnd.front());

}  // namespace

PctDynamicData_FieldData::PctDynamicData_FieldData(const OString& text, const PctSerializationData& serialization)
    : serialization_(serialization), codePage_(text.GetCodePage()), before_(text.Wide()) {
    FindOpenings(0, before_.size());
}

PctDynamicData_FieldData::PctDynamicData_FieldData(const OString& text, const TextData& run)
    : PctDynamicData_FieldData(text, {run.IsSerialized(), run.GetSerialStep(), run.IsFormatMode()}) {}

PctDynamicData_FieldData::~PctDynamicData_FieldData() = default;

std::int32_t PctDynamicData_FieldData::FindFirstTag() {
    tagText_.Empty();
    tagStart_ = kNoTag;
    return FindNextTag();
}

std::int32_t PctDynamicData_FieldData::FindNextTag() {
    tagKind_ = PctKind::None;
    const std::optional<Opening> opening = NextOpening();
    if (!opening) return tagKind_;
    MoveTo(opening->position);
    // The first end after the point is the last in the part held backwards.
    const std::size_t end = after_.rfind(kReversedTagEnd);
    if (end == kNoTag) return tagKind_;

    tagKind_ = kTagKinds[opening->rank].kind;
    tagStart_ = opening->position;
    const std::size_t length = after_.size() - end;
    scanPosition_ = tagStart_ + length;
    tagText_ = InCodePage(std::u16string(after_.rbegin(), after_.rbegin() + static_cast<std::ptrdiff_t>(length)));
    Splice(tagStart_, length, {});
    return tagKind_;
}

void PctDynamicData_FieldData::ReplaceTag(const OString& replacement) {
    tagText_.Empty();
    if (tagStart_ == kNoTag) return;
    scanPosition_ = tagStart_;
    if (replacement.IsEmpty()) return;

    const OString run = InCodePage(PctVariable::TagDelimiterStart.Wide()) + replacement + PctVariable::TagDelimiterEnd;
    Splice(tagStart_, 0, run.Wide());
    scanPosition_ += run.Wide().size();
}

OString PctDynamicData_FieldData::GetFieldText() const {
    std::u16string text = before_;
    text.append(after_.rbegin(), after_.rend());
    return InCodePage(text);
}

OString PctDynamicData_FieldData::InCodePage(Text text) const {
    OString result = OString::CreateUsingCodePage({}, codePage_);
    result = text;
    return result;
}

char16_t PctDynamicData_FieldData::At(std::size_t position) const {
    return position < before_.size() ? before_[position] : after_[Size() - 1 - position];
}

/// Adds the tags that open from `begin` up to `end`, which is the point at most. Their openers may reach beyond it.
void PctDynamicData_FieldData::FindOpenings(std::size_t begin, std::size_t end) {
    for (std::size_t position = begin; position < end; ++position) {
        if (before_[position] != kWidePilcrow) continue;
        for (std::size_t rank = 0; rank < kKinds; ++rank) {
            const Text opener = kTagKinds[rank].opener;
            if (position + opener.size() > Size()) continue;
            std::size_t matched = 1;
            while (matched < opener.size() && At(position + matched) == opener[matched]) ++matched;
            if (matched == opener.size()) openings_[rank].before.push_back(position);
        }
    }
}

/// The first tag of a kind that opens at or after `from`, or `kNoTag`.
std::size_t PctDynamicData_FieldData::FirstOpening(std::size_t rank, std::size_t from) const {
    const Openings& openings = openings_[rank];
    const auto before = std::lower_bound(openings.before.begin(), openings.before.end(), from);
    if (before != openings.before.end()) return *before;
    if (from > Size()) return kNoTag;
    // Those after the point that open at `from` or later stand at the front of their list.
    const auto after = std::upper_bound(openings.after.begin(), openings.after.end(), Size() - from);
    return after == openings.after.begin() ? kNoTag : Size() - *std::prev(after);
}

/// The first TEMPLATE tag from the scan position on, or else the first tag of the next kind anywhere.
auto PctDynamicData_FieldData::NextOpening() const -> std::optional<Opening> {
    for (std::size_t rank = 0; rank < kKinds; ++rank) {
        const std::size_t position = FirstOpening(rank, rank == kTemplateRank ? scanPosition_ : 0);
        if (position != kNoTag) return Opening{position, rank};
    }
    return std::nullopt;
}

void PctDynamicData_FieldData::MoveTo(std::size_t point) {
    if (point < before_.size()) {
        for (Openings& openings : openings_) {
            for (; !openings.before.empty() && openings.before.back() >= point; openings.before.pop_back()) {
                openings.after.push_back(Size() - openings.before.back());
            }
        }
        after_.append(before_.rbegin(), before_.rbegin() + static_cast<std::ptrdiff_t>(before_.size() - point));
        before_.resize(point);
    } else if (point > before_.size()) {
        for (Openings& openings : openings_) {
            for (; !openings.after.empty() && Size() - openings.after.back() < point; openings.after.pop_back()) {
                openings.before.push_back(Size() - openings.after.back());
            }
        }
        const std::size_t count = point - before_.size();
        before_.append(after_.rbegin(), after_.rbegin() + static_cast<std::ptrdiff_t>(count));
        after_.resize(after_.size() - count);
    }
}

void PctDynamicData_FieldData::Splice(std::size_t start, std::size_t count, Text inserted) {
    MoveTo(start);
    // An opener can be broken at the seam, or come together across it.
    const std::size_t seam = start - std::min(start, kLongestOpener);
    for (Openings& openings : openings_) {
        while (!openings.before.empty() && openings.before.back() >= seam) openings.before.pop_back();
        while (!openings.after.empty() && Size() - openings.after.back() < start + count) openings.after.pop_back();
    }
    after_.resize(after_.size() - count);
    before_.append(inserted);
    FindOpenings(seam, before_.size());
}

}  // namespace vornask
