/*
 * Computes the end points and the bounding rectangle of a line. Diagonal lines carry their own
 * second point, while horizontal and vertical ones derive it from their length.
 */
#include "vornask/fields/prtfield_line.h"

#include <algorithm>

#include "vornask/core/printer_model.h"

namespace vornask {

int prtfield_line::GetX2() const {
    if (IsDiagonal()) return line_.X2;
    return IsVertical() ? GetX() : GetX() + GetLength();
}

int prtfield_line::GetY2() const {
    if (IsDiagonal()) return line_.Y2;
    return IsVertical() ? GetY() + GetLength() : GetY();
}

ORect prtfield_line::GetBounds() const {
    if (IsDiagonal()) return GetBoundsDiagonal();

    const PrinterModel& model = *GetModel();
    const Anchor anchor = model.GetLinePositionAnchor();
    // An anchor at the center puts half the thickness on either side: a vertical line at 100 that
    // is 5 thick starts at 100 - 2 = 98.
    const int shift = model.GetLineThicknessAnchor() == ThicknessAnchor::Center ? GetThickness() / 2 : 0;
    if (IsVertical()) return prtfield::GetBounds(GetX() - shift, GetY(), GetThickness(), GetLength(), 0, anchor, false);
    return prtfield::GetBounds(GetX(), GetY() - shift, GetLength(), GetThickness(), 0, anchor, false);
}

ORect prtfield_line::GetBoundsDiagonal() const {
    if (!IsDiagonal()) return {};

    // A diagonal may run in any direction, so the corners are sorted. No anchor applies here.
    ORect bounds = {std::min(line_.X, line_.X2), std::min(line_.Y, line_.Y2), std::max(line_.X, line_.X2),
                    std::max(line_.Y, line_.Y2)};
    bounds.InflateRect(GetThickness() / 2, GetThickness() / 2);
    ValidateBounds(bounds);
    return bounds;
}

}  // namespace vornask
