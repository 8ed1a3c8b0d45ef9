#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "vornask/core/array.h"
#include "vornask/core/geometry.h"
#include "vornask/export.h"

namespace vornask {

/// The cell of one character on the page, in dots.
class VORNASK_EXPORT ClipCharacter {
public:
    /// The top and the bottom of the cell's start, then the top and the bottom of its end.
    using Corners = std::array<OPoint, 4>;

    ClipCharacter(char16_t character, int width, int height) : character_(character), width_(width), height_(height) {}

    char16_t GetCharacter() const { return character_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    bool IsVisible() const { return visible_; }
    const Corners& GetCorners() const { return corners_; }

    /// The cell is visible afterwards when all its corners lie in the rectangle or on its edges.
    void Clip(const ORect& rect);
    void ClipXOnly(const ORect& rect) { Clip({rect.left, INT32_MIN, rect.right, INT32_MAX}); }
    void ClipYOnly(const ORect& rect) { Clip({INT32_MIN, rect.top, INT32_MAX, rect.bottom}); }

private:
    friend class ClipString;

    char16_t character_;
    int width_;
    int height_;
    bool visible_ = true;
    Corners corners_{};
};

/// Lays a run of text out cell by cell, and tells which of its characters lie wholly inside a rectangle.
class VORNASK_EXPORT ClipString {
public:
    ClipString() = default;
    /// Takes the run and its layout, but neither the clipping type nor the last clipped text.
    ClipString(const ClipString& other);
    ClipString& operator=(const ClipString&) = delete;

    /// Appends the terminated text, with one advance width for each character, and sets the height of the whole run.
    void SetString(const char16_t* text, const std::uint16_t* widths, int height);
    /// Lays the cells out from the top of the first one, at an angle in tenths of a degree, counter-clockwise.
    void SetPosition(int x, int y, int angle);
    /// Kept for the language module. The choice among the three tests below is what decides the clipping.
    void SetClippingType(bool clipX, bool clipY) { clippingType_ = {clipX, clipY}; }

    /// Decide anew which cells are visible, and answer their text, which is good until the next test. Null when none
    /// is.
    const char16_t* Clip(const ORect& rect) { return ClipCells(&ClipCharacter::Clip, rect); }
    const char16_t* ClipXOnly(const ORect& rect) { return ClipCells(&ClipCharacter::ClipXOnly, rect); }
    const char16_t* ClipYOnly(const ORect& rect) { return ClipCells(&ClipCharacter::ClipYOnly, rect); }
    /// Whether the run, taken as upright, lies wholly above 0 or wholly below `limit`.
    bool IsTextOutOfYThreshold(int limit) const;

    /// Appends the visible cells. They stay this object's, so the array must not delete them.
    void GetVisibleCharacters(OPointerArray<const ClipCharacter*>& cells) const;
    /// Where the visible text starts; (-1, -1) when there is none.
    OPoint GetClippedPosition() const;
    std::uint16_t GetClippedStringWidth() const;
    /// Replaces what the array holds.
    void GetClippedCharacterWidths(OTypedArray<std::uint16_t>& widths) const;

protected:
    /// A point as seen from the run's position, with y growing upward.
    struct RunPoint {
        float x = 0;
        float y = 0;
    };

    void Transform();
    OPoint TransformPoint(RunPoint point) const;
    RunPoint TransformPoint(OPoint point) const;
    /// Tenths of a degree in radians.
    static float TransformAngle(int tenths);

private:
    RunPoint Direction() const;
    const char16_t* ClipCells(void (ClipCharacter::*test)(const ORect&), const ORect& rect);

    OPoint position_;
    int angle_ = 0;
    int height_ = 0;
    std::array<bool, 2> clippingType_ = {true, true};
    std::deque<ClipCharacter> cells_;  ///< Cells that were handed out stay where they are when more are appended.
    std::u16string clipped_;
};

}  // namespace vornask
