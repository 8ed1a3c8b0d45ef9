/*
 * Computes a text field's bounds in the printer's mapped units and picks the magnification nearest
 * to a wanted scale from a printer's list of numbers and ranges.
 */
#include "vornask/fields/prtfield_text.h"

#include <optional>
#include <string_view>

#include "vornask/core/printer_model.h"

namespace vornask {

ORect prtfield_text::GetBounds() const {
    const PrinterModel& model = *GetModel();
    return MapBounds(GetBounds(GetX(), GetY(), GetWidth(), GetHeight(), GetRotation(), model.GetTextPositionAnchor(),
                               model.IsTextRelative()));
}

// Expects ascending numbers. With "1,2,4-8", a scale of 2.4 gives 2, a scale of 3 lies midway and
// gives 4, 5.3 falls within the range and is rounded to 5, and 9 gives 8. A list without numbers
// gives 1.
int prtfield_text::_FindBestMagnification(const OString& list, float scale) {
    const std::string_view text = list.Narrow();
    std::optional<int> lower;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find_first_of(",-", start), text.size());
        if (end == start) continue;

        const int value = ParseLong(text.substr(start, end - start));
        const double wanted = scale;
        if (wanted <= value) {
            if (!lower) return value;
            // A lower value exists here, so start is at least 1 and the separator can be read.
            if (text[start - 1] == '-') return MathUtility::Round(wanted);
            return wanted - *lower < value - wanted ? *lower : value;
        }
        lower = value;
    }
    return lower.value_or(1);
}

}  // namespace vornask
