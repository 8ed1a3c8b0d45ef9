// Boxes, rounded boxes and ellipses that the printer draws with its own commands.

#include "vornask/device/prtdev.h"

#include "device/printer_frame.h"
#include "device/strokes.h"

namespace vornask {
namespace {

/// The outside of a box, all four edges included, and the radius of its corners there.
struct Outline {
    ORect extent;
    int radius;

    Outline Inset(int by) const {
        return {{extent.left + by, extent.top + by, extent.right - by, extent.bottom - by}, std::max(radius - by, 0)};
    }
};

Outline OutlineOf(const QDBoxData& box) {
    const int left = box.X - box.Thickness / 2;
    const int top = box.Y - box.Thickness / 2;
    return {{left, top, left + box.Width - 1 + box.Thickness, top + box.Height - 1 + box.Thickness},
            box.Radius + box.Thickness / 2};
}

/// An extent in the unit of the printer's commands, each edge converted by the resolution of its axis.
ORect Mapped(const prtdev& device, const ORect& extent) {
    return {MapX(device, extent.left), MapY(device, extent.top), MapX(device, extent.right),
            MapY(device, extent.bottom)};
}

Outline InPrinterUnits(const prtdev& device, const Outline& outline) {
    // Far beyond what a record holds, and far enough from the limits of an int for the sums that follow.
    constexpr int kFarthest = 1 << 28;
    const auto place = [&](int x, int y) {
        const OPoint point = OnMedia(device, {x, y}, device.GetModel()->GetMapResolution());
        return OPoint{std::clamp(point.x, -kFarthest, kFarthest), std::clamp(point.y, -kFarthest, kFarthest)};
    };
    const ORect mapped = Mapped(device, outline.extent);
    const OPoint first = place(mapped.left, mapped.top);
    const OPoint last = place(mapped.right, mapped.bottom);
    return {{first.x, first.y, last.x, last.y}, std::clamp(MapX(device, outline.radius), 0, kFarthest)};
}

/// The box by which the printer names a stroke whose outside is `outline`.
Outline NamedOutline(const Outline& outline, int width, ThicknessAnchor anchor) {
    if (anchor == ThicknessAnchor::Outside) return outline.Inset(width - 1);
    if (anchor != ThicknessAnchor::Center) return outline;

    Outline center = outline.Inset(width / 2);
    center.extent.right = center.extent.left + outline.extent.Width() - width + 1;
    center.extent.bottom = center.extent.top + outline.extent.Height() - width + 1;
    return center;
}

QDBoxData StrokeOf(const QDBoxData& box, const Outline& named, int width, Anchor anchor) {
    const ORect& extent = named.extent;
    const bool right = anchor == Anchor::TopRight || anchor == Anchor::BottomRight;
    QDBoxData stroke = Rectangle(right ? extent.right : extent.left, IsAtBottom(anchor) ? extent.bottom : extent.top,
                                 std::max(extent.Width() + 1, 0), std::max(extent.Height() + 1, 0), width, box.Color);
    stroke.Filled = box.Filled;
    if (box.Radius == kEllipseRadius) {
        stroke.Radius = kEllipseRadius;
        if (box.Width == box.Height) stroke.Height = stroke.Width;
    } else if (box.Radius != 0) {
        stroke.Radius = static_cast<std::uint16_t>(std::min(named.radius, kEllipseRadius - 1));
    }
    return stroke;
}

QDLineData LineFilling(const QDBoxData& box, bool vertical) {
    const int t = box.Thickness;
    if (vertical) {
        return StraightLine(true, box.X + box.Width / 2, box.Y - t / 2, box.Height + t, box.Width + t, box.Color);
    }
    return StraightLine(false, box.X - t / 2, box.Y + box.Height / 2, box.Width + t, box.Height + t, box.Color);
}

std::array<QDLineData, 4> SidesOf(const QDBoxData& box) {
    const int t = box.Thickness;
    return {StraightLine(true, box.X, box.Y - t / 2, box.Height + t, t, box.Color),
            StraightLine(true, box.X + box.Width, box.Y - t / 2, box.Height + t, t, box.Color),
            StraightLine(false, box.X, box.Y, box.Width, t, box.Color),
            StraightLine(false, box.X, box.Y + box.Height, box.Width, t, box.Color)};
}

}  // namespace

void prtdev::Render(const QDBoxData& box) {
    prtdev::StartPage();
    QDBoxData adjusted = box;
    AdjustPos(adjusted);
    Outline outline = OutlineOf(adjusted);

    // Lines can be as thick as a box is high, and they can be clipped. A filled box that leaves the label is one such
    // line, since its sides alone would print its outline; it covers what the box would, and is placed only once.
    if (box.Radius == 0) {
        const bool leavesLabel = outline.extent.Intersection(stock_.GetPrinterRelativeClipRegion()) != outline.extent;
        if (box.Filled && !model_->CanFillBox()) return Render(LineFilling(box, adjusted.Height > adjusted.Width));
        if (box.Filled && leavesLabel) return DrawLineOver(*this, Mapped(*this, outline.extent), box.Color);
        if (leavesLabel) {
            for (const QDLineData& side : SidesOf(box)) Render(side);
            return;
        }
    }

    outline = InPrinterUnits(*this, outline);
    const ThicknessAnchor anchor = model_->GetBoxThicknessAnchor();
    const bool knownAnchor = anchor >= ThicknessAnchor::Center && anchor <= ThicknessAnchor::Outside;
    const StrokeColor color(*this, box.Color, model_->GetQDM()->BoxCapabilities, BoxCapability::White,
                            BoxCapability::WhiteOnBlack);

    const int thickness = std::max(MapX(*this, box.Thickness), 1);
    ForEachStroke(*model_, thickness, model_->GetMaxBoxThickness(), [&](int width, int before) {
        const Outline rest = outline.Inset(knownAnchor ? before : 0);
        const bool filledAlready = before > 0 && (rest.extent.Width() < 0 || rest.extent.Height() < 0);
        if (filledAlready) return;
        color.Paint(StrokeOf(adjusted, NamedOutline(rest, width, anchor), width, model_->GetBoxPositionAnchor()),
                    [&](const QDBoxData& stroke) { DrawBox(stroke); });
    });
}

bool prtdev::DeviceBox(int x, int y, int width, int height, int thickness, std::uint32_t color) {
    if (!TakesOverFigure(*this, width, height)) return false;
    using MathUtility::Saturate;
    const std::int64_t t = thickness;
    Render(Rectangle(Saturate(x + t / 2), Saturate(y + t / 2), std::max(Saturate(width - t), 0),
                     std::max(Saturate(height - t), 0), thickness, color));
    return true;
}

}  // namespace vornask
