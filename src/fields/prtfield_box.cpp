#include "vornask/fields/prtfield_box.h"

#include <algorithm>

#include "vornask/core/printer_model.h"

namespace vornask {
namespace {

/// What the outline adds to a box's width and to its height, both sides together.
int Overhang(ThicknessAnchor anchor, int thickness) {
    switch (anchor) {
        case ThicknessAnchor::Center: return thickness;
        case ThicknessAnchor::Outside: return 2 * thickness;
        default: return 0;
    }
}

}  // namespace

ORect prtfield_box::GetBounds() const {
    const PrinterModel& model = *GetModel();
    const int overhang = Overhang(model.GetBoxThicknessAnchor(), GetThickness());
    return prtfield::GetBounds(std::max(GetX() - overhang / 2, 0), std::max(GetY() - overhang / 2, 0),
                               GetWidth() + overhang, GetHeight() + overhang, 0, model.GetBoxPositionAnchor(), false);
}

}  // namespace vornask
