#include "vornask/foundation/clip_string.h"

#include <algorithm>
#include <cmath>

#include "vornask/core/math_utility.h"
#include "vornask/foundation/text_data.h"

namespace vornask {

using MathUtility::Round;
using MathUtility::Saturate;

void ClipCharacter::Clip(const ORect& rect) {
    visible_ = std::all_of(corners_.begin(), corners_.end(), [&](OPoint corner) { return rect.PtInRect(corner); });
}

ClipString::ClipString(const ClipString& other)
    : position_(other.position_), angle_(other.angle_), height_(other.height_), cells_(other.cells_) {}

void ClipString::SetString(const char16_t* text, const std::uint16_t* widths, int height) {
    for (; text && *text != 0; ++text) cells_.emplace_back(*text, *widths++, height);
    height_ = height;
}

void ClipString::SetPosition(int x, int y, int angle) {
    position_ = {x, y};
    angle_ = angle;
    Transform();
}

/// The cosine and the sine of the angle, exact for the quarter turns.
ClipString::RunPoint ClipString::Direction() const {
    switch (angle_) {
        case 0: return {1, 0};
        case kQuarterTurn: return {0, 1};
        case 2 * kQuarterTurn: return {-1, 0};
        case 3 * kQuarterTurn: return {0, -1};
        default: return {std::cos(TransformAngle(angle_)), std::sin(TransformAngle(angle_))};
    }
}

void ClipString::Transform() {
    const RunPoint along = Direction();
    const float depth = static_cast<float>(height_) - 1;
    const auto pointAt = [&](float advance, float down) {
        return TransformPoint(RunPoint{advance * along.x + down * along.y, advance * along.y - down * along.x});
    };

    float start = 0;
    for (ClipCharacter& cell : cells_) {
        const float end = start + static_cast<float>(cell.width_);
        cell.corners_ = {pointAt(start, 0), pointAt(start, depth), pointAt(end, 0), pointAt(end, depth)};
        start = end;
    }
}

OPoint ClipString::TransformPoint(RunPoint point) const {
    return {Saturate(std::int64_t{position_.x} + Round(point.x)), Saturate(std::int64_t{position_.y} - Round(point.y))};
}

ClipString::RunPoint ClipString::TransformPoint(OPoint point) const {
    return {static_cast<float>(std::int64_t{point.x} - position_.x),
            static_cast<float>(std::int64_t{position_.y} - point.y)};
}

float ClipString::TransformAngle(int tenths) {
    constexpr float kRadiansPerDegree = 0.017453292F;
    return static_cast<float>(tenths) / 10 * kRadiansPerDegree;
}

const char16_t* ClipString::ClipCells(void (ClipCharacter::*test)(const ORect&), const ORect& rect) {
    clipped_.clear();
    for (ClipCharacter& cell : cells_) {
        (cell.*test)(rect);
        if (cell.visible_) clipped_ += cell.character_;
    }
    return clipped_.empty() ? nullptr : clipped_.c_str();
}

bool ClipString::IsTextOutOfYThreshold(int limit) const {
    const std::int64_t bottom = std::int64_t{position_.y} + height_;
    return bottom < 0 || (bottom > limit && position_.y > limit);
}

void ClipString::GetVisibleCharacters(OPointerArray<const ClipCharacter*>& cells) const {
    for (const ClipCharacter& cell : cells_) {
        if (cell.visible_) cells.Push(&cell);
    }
}

OPoint ClipString::GetClippedPosition() const {
    const auto first = std::find_if(cells_.begin(), cells_.end(), [](const auto& cell) { return cell.IsVisible(); });
    return first == cells_.end() ? OPoint{-1, -1} : first->corners_.front();
}

std::uint16_t ClipString::GetClippedStringWidth() const {
    std::uint16_t width = 0;
    for (const ClipCharacter& cell : cells_) {
        if (cell.visible_) width = static_cast<std::uint16_t>(width + cell.width_);
    }
    return width;
}

void ClipString::GetClippedCharacterWidths(OTypedArray<std::uint16_t>& widths) const {
    widths.RemoveAll();
    for (const ClipCharacter& cell : cells_) {
        if (cell.visible_) widths.Push(static_cast<std::uint16_t>(cell.width_));
    }
}

}  // namespace vornask
