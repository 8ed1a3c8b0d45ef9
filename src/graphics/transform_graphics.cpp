#include "vornask/graphics/transform_graphics.h"

#include <algorithm>

#include "vornask/core/math_utility.h"

#include "graphics/turns.h"

namespace vornask {
namespace {

constexpr std::int32_t kNoGraphic = -1;

constexpr bool IsOrientation(int orientation) { return orientation >= 0 && orientation < Turn::Count; }

/// The entry for a page orientation; the first for one that is unknown.
template <class Entry>
Entry ForOrientation(const Entry (&entries)[Turn::Count], int orientation) {
    return entries[IsOrientation(orientation) ? orientation : 0];
}

}  // namespace

/// The graphic's margins and the printing offset, seen on the stock as it leaves the printer.
struct TransformGraphics::Frame {
    std::int64_t left;
    std::int64_t top;
    std::int64_t right;
    std::int64_t bottom;
    Position offset;
};

std::int32_t TransformGraphics::GetX(int rotationFlags) const {
    const bool farCorner = page_.coordinateSystem == CoordinateSystem::EN &&
                           (rotationFlags == RotationFlag::Anticlockwise || rotationFlags == RotationFlag::Clockwise);
    return MathUtility::Saturate(position_.x + (farCorner ? GetImageWidth() : 0));
}

std::int32_t TransformGraphics::GetY(int rotationFlags) const {
    const bool farCorner = page_.coordinateSystem == CoordinateSystem::EN &&
                           (rotationFlags == RotationFlag::Half || rotationFlags == RotationFlag::Anticlockwise);
    return MathUtility::Saturate(position_.y + (farCorner ? GetImageHeight() : 0));
}

std::int32_t TransformGraphics::GetImageWidth() const {
    if (bitmap_) return bitmap_->GetProcessedWidth();
    return image_ ? image_->GetWidth() : kNoGraphic;
}

std::int32_t TransformGraphics::GetImageHeight() const {
    if (bitmap_) return bitmap_->GetProcessedHeight();
    return image_ ? image_->GetHeight() : kNoGraphic;
}

std::int32_t TransformGraphics::GetImageByteWidth() const {
    if (bitmap_) return bitmap_->GetProcessedByteWidth();
    return image_ ? image_->GetByteWidth() : kNoGraphic;
}

Trims TransformGraphics::Margins() const {
    if (bitmap_) return bitmap_->GetTrims();
    if (!image_) return {kNoGraphic, kNoGraphic, kNoGraphic, kNoGraphic};
    const ORect& rect = image_->GetDestRect();
    return {.left = rect.left,
            .right = MathUtility::Saturate(std::int64_t{page_.physicalSize.cx} - rect.right),
            .top = rect.top,
            .bottom = MathUtility::Saturate(std::int64_t{page_.physicalSize.cy} - rect.bottom)};
}

void TransformGraphics::Transform(int rotationFlags) {
    if (bitmap_) valid_ = bitmap_->Transform(page_.coordinateSystem, rotationFlags, page_.userOffset);
    if (image_) valid_ = image_->Transform(page_.coordinateSystem, rotationFlags, page_.userOffset);
    if (valid_) Place();
}

void TransformGraphics::Place() {
    const bool roll = page_.rollWithMargins;
    switch (page_.coordinateSystem) {
        case CoordinateSystem::ES: return roll ? TransformES_RollWithUnprintableMargins() : TransformES();
        case CoordinateSystem::SW: return TransformSW();
        case CoordinateSystem::EN: return TransformEN();
        case CoordinateSystem::WN:
            if (page_.sheet) return TransformWN_SheetStock();
            return roll ? TransformWN_RollWithUnprintableMargins() : TransformWN();
        case CoordinateSystem::NE: return TransformNE();
        case CoordinateSystem::WS: return roll ? TransformWS_RollWithUnprintableMargins() : TransformWS();
    }
}

TransformGraphics::Frame TransformGraphics::TurnedFrame() const {
    const auto [left, right, top, bottom] = Margins();
    const Position offset{page_.printingOffset.x, page_.printingOffset.y};
    return ForOrientation<Frame>({{left, top, right, bottom, {offset.x, offset.y}},
                                  {top, right, bottom, left, {offset.y, -offset.x}},
                                  {right, bottom, left, top, {-offset.x, -offset.y}},
                                  {bottom, left, top, right, {-offset.y, offset.x}}},
                                 page_.orientation);
}

/// The coordinate across the head, for a printer that counts from its left end.
std::int64_t TransformGraphics::FromLeft() const {
    const Frame frame = TurnedFrame();
    const std::int64_t liner = page_.tracking == Tracking::Left ? -page_.unprintableWidth : page_.unprintableWidth;
    return frame.left + frame.offset.x + liner + TrackingStep(Tracking::Left);
}

/// The same for one that counts from its right end.
std::int64_t TransformGraphics::FromRight() const {
    const Frame frame = TurnedFrame();
    const std::int64_t liner = page_.tracking == Tracking::Left ? page_.unprintableWidth : -page_.unprintableWidth;
    return frame.right - frame.offset.x + liner + TrackingStep(Tracking::Right);
}

/// What is added when the media does not run along the end of the head that the printer counts from.
std::int64_t TransformGraphics::TrackingStep(Tracking originSide) const {
    if (page_.tracking == originSide) return 0;
    if (!page_.originFollowsMedia) {
        const std::int64_t spare = page_.headWidth - page_.physicalWidth;
        return page_.tracking == Tracking::Center ? spare / 2 : spare;
    }
    if (!IsOrientation(page_.orientation)) return 0;

    // The stock's margin on the side of the origin.
    const auto [x, y] = page_.printingOffset;
    const std::int64_t both = page_.physicalWidth - page_.printableWidth;
    const int side = AddTurns(page_.orientation, originSide == Tracking::Left ? Turn::None : Turn::Half);
    return -ForOrientation<std::int64_t>({x, y, both - x, both - y}, side);
}

void TransformGraphics::CentreOnHead() {
    position_.x = std::max<std::int64_t>(position_.x + (page_.headWidth - page_.physicalWidth) / 2, 0);
}

void TransformGraphics::TransformES() { position_ = {FromLeft(), TurnedFrame().top}; }

void TransformGraphics::TransformEN() { position_ = {FromLeft(), TurnedFrame().bottom}; }

void TransformGraphics::TransformNE() { position_ = {TurnedFrame().bottom, FromLeft()}; }

void TransformGraphics::TransformSW() { position_ = {TurnedFrame().top, FromRight()}; }

void TransformGraphics::TransformWN() { position_ = {FromRight(), TurnedFrame().bottom}; }

void TransformGraphics::TransformWS() { position_ = {FromRight(), TurnedFrame().top}; }

void TransformGraphics::TransformES_RollWithUnprintableMargins() {
    TransformES();
    position_.y += TurnedFrame().offset.y;
}

void TransformGraphics::TransformWN_RollWithUnprintableMargins() {
    const Frame frame = TurnedFrame();
    position_ = {frame.right - frame.offset.x, frame.bottom - frame.offset.y};
    CentreOnHead();
}

void TransformGraphics::TransformWS_RollWithUnprintableMargins() {
    const Frame frame = TurnedFrame();
    position_ = {frame.right - frame.offset.x, frame.top + frame.offset.y};
    if (page_.tracking == Tracking::Center) CentreOnHead();
}

void TransformGraphics::TransformWN_SheetStock() {
    const Trims margins = Margins();
    const Position origin{page_.physicalOffset.x, page_.physicalOffset.y};
    const std::int64_t left = margins.left - origin.x;
    const std::int64_t top = margins.top - origin.y;
    const std::int64_t right = margins.right + origin.x - page_.printingOffset.x;
    const std::int64_t bottom = margins.bottom + origin.y - page_.printingOffset.y;
    position_ = ForOrientation<Position>({{right - page_.editableRight, bottom - page_.editableBottom},
                                          {bottom - page_.editableRight, left},
                                          {left, top},
                                          {top, right - page_.editableBottom}},
                                         page_.orientation);
}

}  // namespace vornask
