#pragma once

#include "vornask/core/geometry.h"
#include "vornask/core/printer_description.h"
#include "vornask/export.h"

namespace vornask {

/// Turns the position, size and rotation of a field into its rectangle.
class VORNASK_EXPORT FieldBoundsGenerator {
public:
    virtual ~FieldBoundsGenerator();

    /// `width` and `height` are those of the unturned field, and `rotation` counts quarter turns. A relative anchor
    /// turns with the field. All four edges belong to the answer, which is null for an anchor or a rotation that has
    /// no meaning.
    virtual ORect GetBounds(int x, int y, int width, int height, int rotation, Anchor anchor, bool relative) const = 0;
};

/// The generator for x growing to the east and y to the south.
class VORNASK_EXPORT FieldBoundsGeneratorES : public FieldBoundsGenerator {
public:
    /// How far text reaches below its baseline.
    void SetDescent(int descent) { descent_ = descent; }

    ORect GetBounds(int x, int y, int width, int height, int rotation, Anchor anchor, bool relative) const override;

private:
    int descent_ = 0;
};

}  // namespace vornask
