#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "vornask/core/array.h"
#include "vornask/export.h"

namespace vornask {

/// A piece of field text: data, which is translated to the printer's code page, or tag text, which is sent as it is.
class VORNASK_EXPORT ParsedSubstring {
public:
    const char16_t* GetString() const { return text_.c_str(); }
    bool IsData() const { return data_; }
    void SetDataFlag(bool data) { data_ = data; }

    /// A null text changes nothing.
    void Setstring(const char16_t* text);
    /// Takes at most `count` characters. A null text or a count of 0 changes nothing.
    void Setstring(const char16_t* text, std::size_t count);

private:
    std::u16string text_;
    bool data_ = false;
};

/// Finds the template and clock tags in field text. A tag opens with DEL or pilcrow and "[", and ends with ");]". Texts
/// are terminated, and a null text is an empty one.
namespace TaggedDataParser {

VORNASK_EXPORT bool HasTemplateTag(const char16_t* text);
VORNASK_EXPORT bool HasClockTag(const char16_t* text);
/// Whether the text holds the placeholder of a template variable.
VORNASK_EXPORT bool HasVariableTag(const char16_t* text);
VORNASK_EXPORT bool IsTaggedData(const char16_t* text);

/// The first DEL "[" of the text; only when it has none, the first pilcrow "["; else null.
VORNASK_EXPORT const char16_t* FindTagStart(const char16_t* text);
/// Whether the tag that `FindTagStart` finds is a template or clock tag at the very start.
VORNASK_EXPORT bool IsTagAt(const char16_t* text);

/// Replaces `pieces` by the pieces of the text, which joined give the text again, and answers their number. The caller
/// frees them with `RemoveAll`, also after an exception.
VORNASK_EXPORT int ParseTaggedData(const char16_t* text, OPointerArray<ParsedSubstring*>& pieces);
VORNASK_EXPORT void AddSubstring(OPointerArray<ParsedSubstring*>& pieces, const char16_t* text, std::size_t count,
                                 bool data);

/// Cuts a template tag around the value of its `Data("...")` argument. Without such a value `before` is the whole tag
/// or, when the value is never closed, reaches to its opening quote and leaves the remainder to `rest`.
VORNASK_EXPORT void SplitDataTag(std::u16string_view tag, std::u16string_view& before,
                                 std::optional<std::u16string_view>& value, std::u16string_view& rest);

}  // namespace TaggedDataParser

}  // namespace vornask
