#pragma once

#include <cstddef>
#include <cstdint>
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
    OString GetFieldText() const { return InCodePage(text_); }
    /// The whole of the tag taken last, until it is replaced.
    OString GetTagText() const { return tagText_; }
    std::int32_t GetTagKind() const { return tagKind_; }
    const PctSerializationData& GetSerializationData() const { return serialization_; }
    /// Where a tag's handler leaves what is to take the tag's place.
    OString& GetReplacementText() { return replacement_; }

private:
    static constexpr std::size_t kNoTag = std::u16string::npos;

    /// A place in the text where a tag opens.
    struct Opening {
        std::size_t position;
        std::size_t rank;  ///< Of its kind, in the order of taking.
    };

    OString InCodePage(std::u16string_view text) const;
    std::vector<Opening> FindOpenings(std::size_t begin, std::size_t end) const;
    const Opening* NextOpening() const;
    void Splice(std::size_t start, std::size_t count, std::u16string_view inserted);

    PctSerializationData serialization_;
    std::uint32_t codePage_;
    std::u16string text_;
    /// All of them, from left to right, so that taking a tag does not mean searching the whole text again.
    std::vector<Opening> openings_;
    OString tagText_;
    OString replacement_;
    std::size_t tagStart_ = kNoTag;
    /// Where the search for a TEMPLATE tag begins.
    std::size_t scanPosition_ = 0;
    std::int32_t tagKind_ = PctKind::None;
};

}  // namespace vornask
