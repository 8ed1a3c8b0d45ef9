/*
 * Turns a field's position, size, rotation and anchor into a rectangle that has no negative
 * coordinates, and converts rectangles with the printer's resolution for each axis.
 */
#include "vornask/fields/prtfield.h"

#include <algorithm>

#include "vornask/core/printer_model.h"
#include "vornask/fields/field_bounds_generator.h"

namespace vornask {

prtfield::~prtfield() = default;

ORect prtfield::GetBounds(int x, int y, int width, int height, int rotation, Anchor anchor, bool relative) const {
    FieldBoundsGeneratorES generator;
    generator.SetDescent(GetTextDescent());
    ORect bounds = generator.GetBounds(x, y, width, height, rotation, anchor, relative);
    ValidateBounds(bounds);
    return bounds;
}

// Left and top are raised to 0 first, because right and bottom are then held against the new
// values: left -10 and right -3 become 0 and 0, an empty width rather than a negative one.
void prtfield::ValidateBounds(ORect& bounds) {
    bounds.left = std::max(bounds.left, 0);
    bounds.top = std::max(bounds.top, 0);
    bounds.right = std::max(bounds.right, bounds.left);
    bounds.bottom = std::max(bounds.bottom, bounds.top);
}

ORect prtfield::MapBounds(const ORect& bounds) const {
    const PrinterModel& model = *GetModel();
    const int x = model.GetXResolution();
    const int y = model.GetYResolution();
    return {model.MapResolution(bounds.left, x), model.MapResolution(bounds.top, y),
            model.MapResolution(bounds.right, x), model.MapResolution(bounds.bottom, y)};
}

}  // namespace vornask
