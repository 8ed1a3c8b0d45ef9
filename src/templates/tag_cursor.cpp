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

constexpr std::size_t kLongestOpener = [] {
    std::size_t longest = 0;
    for (const TagKind& tag : kTagKinds) longest = std::max(longest, tag.opener.size());
    return longest;
}();

}  // namespace

PctDynamicData_FieldData::PctDynamicData_FieldData(const OString& text, const PctSerializationData& serialization)
    : serialization_(serialization), codePage_(text.GetCodePage()), text_(text.Wide()) {
    openings_ = FindOpenings(0, text_.size());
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
    const Opening* opening = NextOpening();
    const std::size_t end = opening ? text_.find(kWideTagEnd, opening->position) : kNoTag;
    if (end == kNoTag) return tagKind_;

    tagKind_ = kTagKinds[opening->rank].kind;
    tagStart_ = opening->position;
    scanPosition_ = end + kWideTagEnd.size();
    const std::size_t length = scanPosition_ - tagStart_;
    tagText_ = InCodePage(Text(text_).substr(tagStart_, length));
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

OString PctDynamicData_FieldData::InCodePage(Text text) const {
    OString result = OString::CreateUsingCodePage({}, codePage_);
    result = text;
    return result;
}

/// The tags that open from `begin` up to `end`. Their openers may reach beyond it.
std::vector<PctDynamicData_FieldData::Opening> PctDynamicData_FieldData::FindOpenings(std::size_t begin,
                                                                                      std::size_t end) const {
    std::vector<Opening> found;
    for (std::size_t position = begin; position < end; ++position) {
        if (text_[position] != kWidePilcrow) continue;
        for (std::size_t rank = 0; rank < std::size(kTagKinds); ++rank) {
            if (Text(text_).substr(position).starts_with(kTagKinds[rank].opener)) found.push_back({position, rank});
        }
    }
    return found;
}

const PctDynamicData_FieldData::Opening* PctDynamicData_FieldData::NextOpening() const {
    const Opening* next = nullptr;
    for (const Opening& opening : openings_) {
        const bool passed = kTagKinds[opening.rank].kind == PctKind::Template && opening.position < scanPosition_;
        if (!passed && (!next || opening.rank < next->rank)) next = &opening;
    }
    return next;
}

void PctDynamicData_FieldData::Splice(std::size_t start, std::size_t count, Text inserted) {
    text_.replace(start, count, inserted);

    // An opener can be broken at the seam, or come together across it.
    const std::size_t seam = start - std::min(start, kLongestOpener);
    const auto firstFrom = [this](std::size_t position) {
        return std::partition_point(openings_.begin(), openings_.end(),
                                    [=](const Opening& opening) { return opening.position < position; });
    };
    const auto behind = openings_.erase(firstFrom(seam), firstFrom(start + count));
    std::for_each(behind, openings_.end(),
                  [&](Opening& opening) { opening.position = opening.position - count + inserted.size(); });
    const std::vector<Opening> atSeam = FindOpenings(seam, start + inserted.size());
    openings_.insert(behind, atSeam.begin(), atSeam.end());
}

}  // namespace vornask
