#pragma once

#include <cstdint>

#include "vornask/core/label_records.h"
#include "vornask/core/palette.h"
#include "vornask/export.h"
#include "vornask/fields/prtfield.h"

namespace vornask {

/// The field of one straight line. Positions and sizes are in the unit of the printer's commands: the job's dots, or
/// where the model has a `mapResolution`, that unit.
///
/// Made from the line that `DrawLine` receives, (`GetX`, `GetY`) is the point that the model's line anchor names. The
/// model's thickness anchor says where the thickness lies from it: `Center` on its middle, `Inside` and `Outside` on
/// its edge at the anchor's corner.
class VORNASK_EXPORT prtfield_line : public prtfield {
public:
    prtfield_line(const QDLineData& line, FieldCollection* collection) : prtfield(collection), line_(line) {}

    bool IsLineField() const override { return true; }
    ORect GetBounds() const override;
    /// The rectangle around both ends and half the thickness; all zeros for a line that is not diagonal.
    virtual ORect GetBoundsDiagonal() const;

    int GetX() const { return line_.X; }
    int GetY() const { return line_.Y; }
    /// The end point: (X + length, Y) across, (X, Y + length) down, which is the dot after the last one when (X, Y)
    /// is the line's left or top end; the end point itself of a diagonal line.
    int GetX2() const;
    int GetY2() const;
    int GetLength() const { return line_.Length; }
    int GetThickness() const { return line_.Thickness; }

    bool IsVertical() const { return line_.Vertical != 0; }
    bool IsDiagonal() const { return line_.Diagonal != 0; }
    bool IsHorizontal() const { return !IsVertical() && !IsDiagonal(); }

    std::uint32_t GetColor() const { return line_.Color; }
    bool IsBlack() const { return line_.Color == kColorBlack; }
    bool IsWhite() const { return line_.Color == kColorWhite; }
    bool IsInverse() const { return line_.Color == kColorInverse; }

private:
    QDLineData line_;
};

}  // namespace vornask
