#pragma once

// The openers of template and clock tags in field text, and which of them count.

#include <cstddef>
#include <string_view>

#include "vornask/foundation/markers.h"

namespace vornask {

inline constexpr std::u16string_view kDelOpener = u"\x7F[";
inline constexpr std::u16string_view kPilcrowOpener = u"\xB6[";
inline constexpr std::u16string_view kTemplateWord = u"[TEMPLATE:";
inline constexpr std::u16string_view kClockWord = u"[Clock:";

enum class TagKind { None, Template, Clock };

/// The tags that open at positions of one text, as `TaggedDataParser::IsTagAt` finds them in the text from there: a
/// DEL opener always counts, and a pilcrow one only where no DEL opener follows anywhere. The text is looked at once,
/// however many positions are asked; it must outlive this.
class TagOpeners {
public:
    explicit TagOpeners(std::u16string_view text) : text_(text), lastDel_(text.rfind(kDelOpener)) {}

    TagKind At(std::size_t at) const {
        if (at >= text_.size()) return TagKind::None;
        const bool counts = text_[at] == kWideDel ||
                            (text_[at] == kWidePilcrow && (lastDel_ == std::u16string_view::npos || lastDel_ < at));
        const std::u16string_view rest = text_.substr(at + 1);
        if (counts && rest.starts_with(kTemplateWord)) return TagKind::Template;
        if (counts && rest.starts_with(kClockWord)) return TagKind::Clock;
        return TagKind::None;
    }

private:
    std::u16string_view text_;
    std::size_t lastDel_;
};

}  // namespace vornask
