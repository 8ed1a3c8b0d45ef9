// From the page, as the application sees it, into the printer's frame.

#include <cmath>
#include <utility>

#include "vornask/device/prtdev.h"

#include "device/printer_frame.h"

namespace vornask {
namespace {

using MathUtility::Saturate;

/// What a bar code covers along one axis, both ends included.
struct Extent {
    std::int64_t first;
    std::int64_t last;

    static Extent From(std::int64_t anchor, int size, bool backwards) {
        return backwards ? Extent{anchor - size + 1, anchor} : Extent{anchor, anchor + size - 1};
    }

    /// Answers false for an extent that is longer than the range, or whose centre lies outside it.
    bool MoveInto(std::int64_t low, std::int64_t high) {
        const std::int64_t center = (first + last) / 2;
        if (last - first > high - low || center < low || center > high) return false;
        const std::int64_t shift = first < low ? low - first : last > high ? high - last : 0;
        first += shift;
        last += shift;
        return true;
    }
};

/// The corners counter-clockwise from the top left, so that a quarter turn is a step. Any other anchor is -1.
int CornerOf(Anchor anchor) {
    constexpr int kCorners[] = {0, 3, 1, 2};
    return anchor >= Anchor::TopLeft && anchor <= Anchor::BottomRight ? kCorners[static_cast<int>(anchor)] : -1;
}

void Store(std::int16_t& toX, std::int16_t& toY, int x, int y) {
    toX = static_cast<std::int16_t>(x);
    toY = static_cast<std::int16_t>(y);
}

}  // namespace

int prtdev::TranslateCoordinates(int& x, int& y) const {
    const OPoint origin = stock_.GetPhysicalOffset();
    const std::int64_t fromLeft = std::int64_t{x} - origin.x;
    const std::int64_t fromTop = std::int64_t{y} - origin.y;
    const std::int64_t fromEdge[] = {fromLeft, fromTop, GetPrintableWidth() - fromLeft - 1,
                                     GetPrintableHeight() - fromTop - 1};
    const int turns = QuarterTurnsToPrinter(*this);
    x = Saturate(fromEdge[turns]);
    y = Saturate(fromEdge[(turns + 1) % 4]);
    return turns;
}

void prtdev::AdjustPos(int& x, int& y, std::uint16_t& rotation) const {
    rotation = static_cast<std::uint16_t>((rotation + TranslateCoordinates(x, y)) % 4);
}

bool prtdev::AdjustPosBC(std::int32_t* x, std::int32_t* y, const std::uint16_t* width, const std::uint16_t* height,
                         std::uint16_t* rotation) const {
    if (*rotation <= 3) {
        const OPoint toUnturnedTopLeft[] = {{0, 0}, {0, *width}, {*width, *height}, {*height, 0}};
        *x = Saturate(std::int64_t{*x} + toUnturnedTopLeft[*rotation].x);
        *y = Saturate(std::int64_t{*y} + toUnturnedTopLeft[*rotation].y);
    }
    AdjustPos(*x, *y, *rotation);

    const bool upright = *rotation % 2 == 0;
    Extent across = Extent::From(*x, upright ? *width : *height, *rotation >= 2);
    Extent down = Extent::From(*y, upright ? *height : *width, *rotation == 1 || *rotation == 2);
    const ORect region = stock_.GetPrinterRelativeClipRegion();
    if (!across.MoveInto(region.left, region.right) || !down.MoveInto(region.top, region.bottom)) return false;

    const int corner =
        (CornerOf(model_->GetBarcodePositionAnchor()) + (model_->IsBarcodeRelative() ? *rotation : 0)) % 4;
    OPoint position = {*x, *y};
    if (corner >= 0) {
        position = {Saturate(corner < 2 ? across.first : across.last),
                    Saturate(corner == 0 || corner == 3 ? down.first : down.last)};
    }
    position = OnMedia(*this, position);
    *x = position.x;
    *y = position.y;
    return true;
}

void prtdev::AdjustPos(QDLineData& line) const {
    int x = line.X;
    int y = line.Y;
    const int turns = TranslateCoordinates(x, y);
    if (line.Diagonal) {
        int x2 = line.X2;
        int y2 = line.Y2;
        TranslateCoordinates(x2, y2);
        Store(line.X2, line.Y2, x2, y2);
    } else {
        // A line runs right or down, so one that now points left or up starts at its other end.
        const int direction = line.Vertical ? turns - 1 : turns;
        if (direction == 1) y -= line.Length;
        if (direction == 2) x -= line.Length;
        if (turns % 2 != 0) line.Vertical = !line.Vertical;
    }
    Store(line.X, line.Y, x, y);
}

void prtdev::AdjustPos(QDBoxData& box) const {
    int x = box.X;
    int y = box.Y;
    const int turns = TranslateCoordinates(x, y);
    if (turns % 2 != 0) std::swap(box.Width, box.Height);
    if (turns == 1 || turns == 2) y -= box.Height;
    if (turns == 2 || turns == 3) x -= box.Width;
    Store(box.X, box.Y, x, y);
}

void prtdev::AdjustPos(TextData& text, int dx, int dy) {
    if (!state_.job.pageStarted) UpdateEffectivePageOrientation();

    int x = text.GetX();
    int y = text.GetY();
    const int pageTurns = text.GetRotationAngle() / kQuarterTurn;
    text.SetAbsoluteOrigin({x, y});
    text.SetAbsoluteRotation(pageTurns);
    const int turns = (pageTurns + TranslateCoordinates(x, y)) % 4;
    const int angle = turns * kQuarterTurn + text.GetRotationAngle() % kQuarterTurn;

    const Anchor anchor = model_->GetTextPositionAnchor();
    const bool onBaseline = anchor == Anchor::BaselineLeft || anchor == Anchor::BaselineRight;
    const auto along = static_cast<float>(std::int64_t{dx} + (IsOnRight(anchor) ? text.GetWidth() : 0));
    const auto down = static_cast<float>(std::int64_t{dy} + (IsAtBottom(anchor) ? text.GetHeight()
                                                             : onBaseline       ? text.GetAscent()
                                                                                : 0));

    const float radians = RadiansOf(angle);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    using MathUtility::Round;
    const OPoint position = OnMedia(*this, {Saturate(std::int64_t{x} + Round(cosine * along) + Round(sine * down)),
                                            Saturate(std::int64_t{y} - Round(sine * along) + Round(cosine * down))});
    text.SetX(position.x);
    text.SetY(position.y);
    text.SetRotationAngle(angle);
}

void prtdev::AdjustLineToTopLeftAnchor(const QDLineData& line, std::int32_t& x, std::int32_t& y) const {
    x = line.X;
    y = line.Y;
    (line.Vertical ? x : y) -= ThicknessBeforeCenter(*this, line);
}

ORect prtdev::GetAdjustedClipRect(const RECT* rect, int before, int after, int angle) const {
    const ORect region = stock_.GetWindowsRelativeClipRegion();
    if (!rect) return region;

    const std::int64_t roomBefore = MathUtility::MulDivS(before, 3, 2);
    const std::int64_t roomAfter = MathUtility::MulDivS(after, 3, 2);
    const auto room = [&](int angleBefore, int angleAfter) {
        return angle == angleBefore ? roomBefore : angle == angleAfter ? roomAfter : 0;
    };
    ORect clip = region.Intersection({Saturate(rect->left - room(90, 270)), Saturate(rect->top - room(0, 180)),
                                      Saturate(rect->right + room(270, 90)), Saturate(rect->bottom + room(180, 0))});
    if (clip.left > clip.right || clip.top > clip.bottom) clip = {};

    clip.left = std::max(clip.left - 1, 0);
    ++clip.right;
    return clip;
}

}  // namespace vornask
