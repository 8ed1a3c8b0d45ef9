#pragma once

#include <cstdint>

#include "vornask/core/label_records.h"
#include "vornask/core/palette.h"
#include "vornask/export.h"
#include "vornask/fields/prtfield.h"

namespace vornask {

/// The field of one straight line. Positions and sizes are in dots.
class VORNASK_EXPORT prtfield_line : public prtfield {
public:
    prtfield_line(const QDLineData& line, FieldCollection* collection) : prtfield(collection), line_(line) {}

    bool IsLineField() const override { return true; }
    ORect GetBounds() const override;
    /// The rectangle around both ends and half the thickness; all zeros for a line that is not diagonal.
    virtual ORect GetBoundsDiagonal() const;

    int GetX() const { return line_.X; }
    int GetY() const { return line_.Y; }
    /// The end point.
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
