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

    /// Where the tags of one kind open. Those before the point are counted from the start of the text, from left to
    /// right; those after it from its end, the nearest to the point last. An edit at the point moves neither.
    struct Openings {
        std::vector<std::size_t> before;
        std::vector<std::size_t> after;
    };

    OString InCodePage(std::u16string_view text) const;
    std::size_t Size() const { return before_.size() + after_.size(); }
    char16_t At(std::size_t position) const;
    void FindOpenings(std::size_t begin, std::size_t end);
    std::size_t FirstOpening(std::size_t rank, std::size_t from) const;
    std::optional<Opening> NextOpening() const;
    void MoveTo(std::size_t point);
    void Splice(std::size_t start, std::size_t count, std::u16string_view inserted);

    PctSerializationData serialization_;
    std::uint32_t codePage_;
    // The text is edited where its tags stand, which are mostly near each other: it is held in two parts, split at the
    // place edited last, so that an edit moves only the characters between that place and this one.
    std::u16string before_;
    /// Last character first.
    std::u16string after_;
    std::array<Openings, kKinds> openings_;
    OString tagText_;
    OString replacement_;
    std::size_t tagStart_ = kNoTag;
    /// Where the search for a TEMPLATE tag begins.
    std::size_t scanPosition_ = 0;
    std::int32_t tagKind_ = PctKind::None;
};

}  // namespace vornask
