#pragma once

#include <cstdint>

#include "vornask/core/label_records.h"
#include "vornask/core/palette.h"
#include "vornask/export.h"
#include "vornask/fields/prtfield.h"

namespace vornask {

/// The field of one box, rounded box, ellipse or circle. Positions and sizes are in the unit of the printer's
/// commands: the job's dots, or where the model has a `mapResolution`, that unit.
///
/// Made from the box that `DrawBox` receives, its position is the corner that the model's box anchor names. The model's
/// thickness anchor says where the outline lies from the rectangle: `Inside` it, `Outside` it, or on its middle with
/// `Center`, where the width and height count the dots from the middle of one side to that of the other, both
/// included. `QDBoxData` shows the three.
class VORNASK_EXPORT prtfield_box : public prtfield {
public:
    prtfield_box(const QDBoxData& box, FieldCollection* collection) : prtfield(collection), box_(box) {}

    ORect GetBounds() const override;

    int GetX() const { return box_.X; }
    int GetY() const { return box_.Y; }
    int GetWidth() const { return box_.Width; }
    int GetHeight() const { return box_.Height; }
    int GetCenterX() const { return GetX() + GetWidth() / 2; }
    int GetCenterY() const { return GetY() + GetHeight() / 2; }
    int GetThickness() const { return box_.Thickness; }
    bool IsFilled() const { return box_.Filled != 0; }

    /// With square corners or round ones.
    bool IsRectangle() const { return !IsEllipse(); }
    bool IsRoundedRectangle() const { return IsRectangle() && box_.Radius != 0; }
    bool IsEllipse() const { return box_.Radius == kEllipseRadius; }
    /// An ellipse of equal axes, or a square whose corners are rounded until they meet.
    bool IsCircle() const { return GetWidth() == GetHeight() && box_.Radius >= GetWidth() / 2; }
    /// The radius of the corners; of an ellipse, the mean of its half-axes.
    int GetRadius() const { return IsEllipse() ? (GetWidth() + GetHeight() + 2) / 4 : box_.Radius; }

    std::uint32_t GetColor() const { return box_.Color; }
    bool IsBlack() const { return box_.Color == kColorBlack; }
    bool IsWhite() const { return box_.Color == kColorWhite; }
    bool IsInverse() const { return box_.Color == kColorInverse; }

private:
    QDBoxData box_;
};

}  // namespace vornask
