#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vornask/core/string.h"
#include "vornask/export.h"
#include "vornask/foundation/text_data.h"
#include "vornask/templates/variable.h"

namespace vornask {

/// Walks a copy of one field's text, cuts its tags out one by one, and puts placeholder runs where they stood.
///
/// The tags are taken kind by kind, and within a kind from left to right: TEMPLATE, OffsetField, ReferenceField,
/// DateTimeField, PrinterResponseData, RangeField, TextTransformField, VirtualField, OutputOptionsField. A tag that has
/// no end stops the walk, and stays in the text with all those not yet taken.
class VORNASK_EXPORT PctDynamicData_FieldData {
public:
    PctDynamicData_FieldData(const OString& text, const PctSerializationData& serialization);
    /// With the serialization data of a text run.
    PctDynamicData_FieldData(const OString& text, const TextData& run);
    virtual ~PctDynamicData_FieldData();

    /// Forgets the tag taken last, then `FindNextTag`. It does not go back in the text.
    std::int32_t FindFirstTag();
    /// Cuts the next tag out and answers its `PctKind`, `None` when there is no more to take.
    std::int32_t FindNextTag();
    /// Puts the run of this placeholder name where the last tag stood; nothing for an empty name.
    void ReplaceTag(const OString& replacement);

    /// The text as it stands now.
    OString GetFieldText() const;
    /// The whole of the tag taken last, until it is replaced.
    OString GetTagText() const { return tagText_; }
    std::int32_t GetTagKind() const { return tagKind_; }
    const PctSerializationData& GetSerializationData() const { return serialization_; }
    /// Where a tag's handler leaves what is to take the tag's place.
    OString& GetReplacementText() { return replacement_; }

private:
    static constexpr std::size_t kNoTag = std::u16string::npos;
    static constexpr std::size_t kKinds = 9;

    /// A place in the text where a tag opens.
    struct Opening {
        std::size_t position;
        std::size_t rank;  ///< Of its kind, in the order of taking.
    };

    /// The sums of a row of counts, each of which can change, in time that grows with the logarithm of their number.
    class RunningTotals {
    public:
        explicit RunningTotals(std::vector<std::size_t> values = {});

        std::size_t operator[](std::size_t index) const { return values_[index]; }
        std::size_t Total() const { return total_; }
        void Add(std::size_t index, std::ptrdiff_t amount);
        /// The sum of the values before `index`.
        std::size_t Before(std::size_t index) const;
        /// The first index up to which, itself included, the values add up to more than `total`; the number of values
        /// when they never do.
        std::size_t Beyond(std::size_t total) const;

    private:
        std::vector<std::size_t> values_;
        /// Each entry holds the sum of the values that its index covers, by its lowest bit set.
        std::vector<std::size_t> sums_;
        std::size_t total_ = 0;
    };

    /// A character of the text: a piece and a place in it.
    struct Place {
        std::size_t piece;
        std::size_t offset;
    };

    OString InCodePage(std::u16string_view text) const;
    std::size_t Size() const { return lengths_.Total(); }
    Place Locate(std::size_t position) const;
    std::size_t NextPiece(std::size_t piece) const;
    std::u16string Copy(Place from, std::size_t count) const;
    std::size_t Find(std::u16string_view pattern, std::size_t from) const;
    std::size_t RankOpeningAt(Place at) const;
    void CountOpenings(std::size_t from, std::size_t to, std::ptrdiff_t change);
    std::size_t FirstOpening(std::size_t rank, std::size_t from) const;
    std::optional<Opening> NextOpening() const;
    void Splice(std::size_t start, std::size_t count, std::u16string_view inserted);

    PctSerializationData serialization_;
    std::uint32_t codePage_;
    // The text is edited where its tags stand, which may lie far apart and be taken by turns: it is held in short
    // pieces, so that an edit moves only the characters of the pieces that it touches. The pieces are neither split nor
    // joined, and a place in the text is found from their lengths.
    std::vector<std::u16string> pieces_;
    RunningTotals lengths_;
    /// For each kind, how many of its tags open in each piece: a tag belongs to the piece of its pilcrow.
    std::array<RunningTotals, kKinds> openings_;
    OString tagText_;
    OString replacement_;
    std::size_t tagStart_ = kNoTag;
    /// Where the search for a TEMPLATE tag begins.
    std::size_t scanPosition_ = 0;
    std::int32_t tagKind_ = PctKind::None;
};

}  // namespace vornask
