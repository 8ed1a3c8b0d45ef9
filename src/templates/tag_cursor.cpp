#include "vornask/templates/tag_cursor.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <utility>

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

/// Long enough that most tags lie in one piece, and short enough that an edit moves few characters.
constexpr std::size_t kPieceLength = 128;

/// The kind of tag that `text` opens, by its rank in the order of taking, or `std::size(kTagKinds)` for none.
std::size_t RankOfOpener(Text text) {
    // Most pilcrows open nothing, and the letter after the bracket tells most openers apart.
    constexpr std::size_t kLetter = 2;
    if (text.size() <= kLetter || text[1] != u'[') return std::size(kTagKinds);
    const auto* const tag = std::find_if(std::begin(kTagKinds), std::end(kTagKinds), [text](const TagKind& kind) {
        return text[kLetter] == kind.opener[kLetter] && text.starts_with(kind.opener);
    });
    return static_cast<std::size_t>(tag - std::begin(kTagKinds));
}

/// Whether `text` is the beginning of an opener, which then goes on in the next piece.
bool CutShort(Text text) {
    if (text.size() > 1 && text[1] != u'[') return false;
    return std::any_of(std::begin(kTagKinds), std::end(kTagKinds), [text](const TagKind& kind) {
        return text.size() < kind.opener.size() && kind.opener.starts_with(text);
    });
}

}  // namespace

PctDynamicData_FieldData::RunningTotals::RunningTotals(std::vector<std::size_t> values)
    : values_(std::move(values)), sums_(values_.size() + 1) {
    for (std::size_t index = 1; index < sums_.size(); ++index) {
        sums_[index] += values_[index - 1];
        total_ += values_[index - 1];
        const std::size_t parent = index + (index & -index);
        if (parent < sums_.size()) sums_[parent] += sums_[index];
    }
}

void PctDynamicData_FieldData::RunningTotals::Add(std::size_t index, std::ptrdiff_t amount) {
    values_[index] += amount;
    total_ += amount;
    for (std::size_t covering = index + 1; covering < sums_.size(); covering += covering & -covering) {
        sums_[covering] += amount;
    }
}

std::size_t PctDynamicData_FieldData::RunningTotals::Before(std::size_t index) const {
    std::size_t sum = 0;
    for (; index > 0; index -= index & -index) sum += sums_[index];
    return sum;
}

std::size_t PctDynamicData_FieldData::RunningTotals::Beyond(std::size_t total) const {
    std::size_t index = 0;
    for (std::size_t step = std::bit_floor(values_.size()); step > 0; step /= 2) {
        if (index + step < sums_.size() && sums_[index + step] <= total) {
            index += step;
            total -= sums_[index];
        }
    }
    return index;
}

PctDynamicData_FieldData::PctDynamicData_FieldData(const OString& text, const PctSerializationData& serialization)
    : serialization_(serialization), codePage_(text.GetCodePage()) {
    const Text wide = text.Wide();
    for (std::size_t begin = 0; begin < wide.size() || pieces_.empty(); begin += kPieceLength) {
        pieces_.emplace_back(wide.substr(begin, kPieceLength));
    }
    std::vector<std::size_t> lengths;
    for (const std::u16string& piece : pieces_) lengths.push_back(piece.size());
    lengths_ = RunningTotals(std::move(lengths));

    std::array<std::vector<std::size_t>, kKinds> openings;
    openings.fill(std::vector<std::size_t>(pieces_.size()));
    for (std::size_t position = wide.find(kWidePilcrow); position != kNoTag;
         position = wide.find(kWidePilcrow, position + 1)) {
        const std::size_t rank = RankOfOpener(wide.substr(position));
        if (rank < kKinds) ++openings[rank][position / kPieceLength];
    }
    for (std::size_t rank = 0; rank < kKinds; ++rank) openings_[rank] = RunningTotals(std::move(openings[rank]));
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
    const std::size_t end = Find(kWideTagEnd, opening->position);
    if (end == kNoTag) return tagKind_;

    tagKind_ = kTagKinds[opening->rank].kind;
    tagStart_ = opening->position;
    const std::size_t length = end + kWideTagEnd.size() - tagStart_;
    scanPosition_ = tagStart_ + length;
    tagText_ = InCodePage(Copy(Locate(tagStart_), length));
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
    std::u16string text;
    text.reserve(Size());
    for (const std::u16string& piece : pieces_) text += piece;
    return InCodePage(text);
}

OString PctDynamicData_FieldData::InCodePage(Text text) const {
    OString result = OString::CreateUsingCodePage({}, codePage_);
    result = text;
    return result;
}

/// The place of the character at `position`, which is never in an empty piece; past the end, the number of pieces.
auto PctDynamicData_FieldData::Locate(std::size_t position) const -> Place {
    const std::size_t piece = lengths_.Beyond(position);
    if (piece == pieces_.size()) return {piece, 0};
    return {piece, position - lengths_.Before(piece)};
}

/// The first piece after this one that is not empty, or the number of pieces.
std::size_t PctDynamicData_FieldData::NextPiece(std::size_t piece) const {
    if (piece + 1 < pieces_.size() && !pieces_[piece + 1].empty()) return piece + 1;
    return lengths_.Beyond(lengths_.Before(piece + 1));
}

/// As many as `count` characters from `from` on, fewer at the end of the text.
std::u16string PctDynamicData_FieldData::Copy(Place from, std::size_t count) const {
    std::u16string text;
    for (Place at = from; at.piece < pieces_.size() && text.size() < count; at = {NextPiece(at.piece), 0}) {
        text.append(pieces_[at.piece], at.offset, count - text.size());
    }
    return text;
}

/// Where `pattern` first stands at or after `from`, or `kNoTag`.
std::size_t PctDynamicData_FieldData::Find(Text pattern, std::size_t from) const {
    // The last characters read are kept, for a pattern that begins in one piece and ends in another.
    const std::size_t overlap = pattern.size() - 1;
    std::u16string seen;
    std::size_t position = from;
    for (Place at = Locate(from); at.piece < pieces_.size(); at = {NextPiece(at.piece), 0}) {
        const Text text = Text(pieces_[at.piece]).substr(at.offset);
        const std::size_t across = (seen + std::u16string(text.substr(0, overlap))).find(pattern);
        if (across != kNoTag) return position - seen.size() + across;
        const std::size_t within = text.find(pattern);
        if (within != kNoTag) return position + within;
        seen.append(text.substr(text.size() - std::min(text.size(), overlap)));
        seen.erase(0, seen.size() - std::min(seen.size(), overlap));
        position += text.size();
    }
    return kNoTag;
}

/// The rank of the kind of tag that opens at this place, or `kKinds` for none.
std::size_t PctDynamicData_FieldData::RankOpeningAt(Place at) const {
    const Text rest = Text(pieces_[at.piece]).substr(at.offset);
    if (rest.size() < kLongestOpener && CutShort(rest)) return RankOfOpener(Copy(at, kLongestOpener));
    return RankOfOpener(rest);
}

/// Adds `change` to the count of each tag that opens from `from` up to `to` in its piece.
void PctDynamicData_FieldData::CountOpenings(std::size_t from, std::size_t to, std::ptrdiff_t change) {
    std::size_t position = from;
    for (Place at = Locate(from); at.piece < pieces_.size() && position < to; at = {NextPiece(at.piece), 0}) {
        const std::u16string& text = pieces_[at.piece];
        const std::size_t end = std::min(text.size(), at.offset + (to - position));
        for (std::size_t offset = text.find(kWidePilcrow, at.offset); offset < end;
             offset = text.find(kWidePilcrow, offset + 1)) {
            const std::size_t rank = RankOpeningAt({at.piece, offset});
            if (rank < kKinds) openings_[rank].Add(at.piece, change);
        }
        position += text.size() - at.offset;
    }
}

/// The first tag of a kind that opens at or after `from`, or `kNoTag`.
std::size_t PctDynamicData_FieldData::FirstOpening(std::size_t rank, std::size_t from) const {
    const RunningTotals& openings = openings_[rank];
    if (openings.Total() == 0) return kNoTag;
    const auto firstInPiece = [&](Place at) {
        const std::u16string& text = pieces_[at.piece];
        for (std::size_t offset = text.find(kWidePilcrow, at.offset); offset != kNoTag;
             offset = text.find(kWidePilcrow, offset + 1)) {
            if (RankOpeningAt({at.piece, offset}) == rank) return offset;
        }
        return kNoTag;
    };

    Place at = Locate(from);
    if (at.piece == pieces_.size()) return kNoTag;
    std::size_t offset = openings[at.piece] == 0 ? kNoTag : firstInPiece(at);
    if (offset == kNoTag) {
        // The next piece in which one opens, which is found from the counts, holds it.
        at = {openings.Beyond(openings.Before(at.piece + 1)), 0};
        if (at.piece == pieces_.size()) return kNoTag;
        offset = firstInPiece(at);
    }
    return lengths_.Before(at.piece) + offset;
}

/// The first TEMPLATE tag from the scan position on, or else the first tag of the next kind anywhere.
auto PctDynamicData_FieldData::NextOpening() const -> std::optional<Opening> {
    for (std::size_t rank = 0; rank < kKinds; ++rank) {
        const std::size_t position = FirstOpening(rank, rank == kTemplateRank ? scanPosition_ : 0);
        if (position != kNoTag) return Opening{position, rank};
    }
    return std::nullopt;
}

void PctDynamicData_FieldData::Splice(std::size_t start, std::size_t count, Text inserted) {
    // An opener can be broken at the seam, or come together across it: the tags that open from the seam to the end of
    // the edit are counted out before it and in again after it.
    const std::size_t seam = start - std::min(start, kLongestOpener);
    CountOpenings(seam, start + count, -1);

    const Place at = start < Size() ? Locate(start) : Place{pieces_.size() - 1, pieces_.back().size()};
    for (Place cut = at; count > 0; cut = {NextPiece(cut.piece), 0}) {
        const std::size_t length = std::min(count, pieces_[cut.piece].size() - cut.offset);
        pieces_[cut.piece].erase(cut.offset, length);
        lengths_.Add(cut.piece, -static_cast<std::ptrdiff_t>(length));
        count -= length;
    }
    pieces_[at.piece].insert(at.offset, inserted);
    lengths_.Add(at.piece, static_cast<std::ptrdiff_t>(inserted.size()));

    CountOpenings(seam, start + inserted.size(), 1);
}

}  // namespace vornask
