#pragma once

#include <optional>
#include <string_view>

#include "vornask/core/string.h"

namespace vornask {

/// How the value of a tag's argument is enclosed: `Name("text")` or `Minimum(3)`.
struct ArgumentForm {
    std::string_view opener;
    std::string_view closer;
};
inline constexpr ArgumentForm kQuotedArgument = {"(\"", "\")"};
inline constexpr ArgumentForm kBareArgument = {"(", ")"};

/// The value of the first argument with that keyword at or after `position`, which is moved past it. Nothing, and no
/// move, when there is none or its value is never closed.
inline std::optional<OString> TakeTagArgument(const OString& tag, const OString& keyword, int& position,
                                              const ArgumentForm& form = kQuotedArgument) {
    const int at = tag.Find(keyword, position);
    const int start = at + keyword.GetLength() + static_cast<int>(form.opener.size());
    const int end = at < 0 ? -1 : tag.Find(form.closer, start);
    if (end < 0) return std::nullopt;
    position = end + static_cast<int>(form.closer.size());
    return tag.Mid(start, end - start);
}

inline std::optional<OString> FindTagArgument(const OString& tag, const OString& keyword,
                                              const ArgumentForm& form = kQuotedArgument) {
    int position = 0;
    return TakeTagArgument(tag, keyword, position, form);
}

}  // namespace vornask
