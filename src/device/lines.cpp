// Lines that the printer draws with its own commands.

#include "vornask/core/linear_equation.h"
#include "vornask/device/prtdev.h"
#include "vornask/fields/prtfield_text.h"

#include "device/printer_frame.h"
#include "device/strokes.h"

namespace vornask {
namespace {

using MathUtility::Saturate;

/// The printable area in the unit of the printer's commands. It begins at the origin, and its far edges round down.
ORect MappedClipRegion(const prtdev& device) {
    const ORect region = device.GetStockMetrics()->GetPrinterRelativeClipRegion();
    return {0, 0, MapX(device, region.right), MapY(device, region.bottom)};
}

/// What a line of the printer's frame covers, all four edges included, in the unit of the printer's commands.
ORect MappedExtent(const prtdev& device, const QDLineData& line) {
    OPoint corner = {line.X, line.Y};
    (line.Vertical ? corner.x : corner.y) -= ThicknessBeforeCenter(device, line);
    corner = {MapX(device, corner.x), MapY(device, corner.y)};

    const std::int64_t width = line.Vertical ? std::max(MapX(device, line.Thickness), 1) : MapX(device, line.Length);
    const std::int64_t height = line.Vertical ? MapY(device, line.Length) : std::max(MapY(device, line.Thickness), 1);
    return {corner.x, corner.y, Saturate(corner.x + width - 1), Saturate(corner.y + height - 1)};
}

/// From the top left corner of a stroke to the point by which the printer names it.
OPoint StrokeAnchor(const PrinterModel& model, bool vertical, int length, int thickness) {
    const Anchor anchor = model.GetLinePositionAnchor();
    const bool right = anchor == Anchor::TopRight || anchor == Anchor::BottomRight;
    const bool centered = model.GetLineThicknessAnchor() == ThicknessAnchor::Center;
    const auto across = [&](bool farEdge) { return centered ? thickness / 2 : farEdge ? thickness - 1 : 0; };
    if (!vertical) return {right ? length - 1 : 0, across(IsAtBottom(anchor))};

    const bool turnedFrame = anchor == Anchor::BottomLeft && model.GetNaturalCoordinateSystem() == CoordinateSystem::SW;
    return {across(right || turnedFrame), IsAtBottom(anchor) ? length - 1 : 0};
}

/// Shortens a line to what lies in the region; false when nothing does.
bool ClipLine(OPoint& from, OPoint& to, const ORect& region) {
    const ORect reach = ORect{from.x, from.y, from.x, from.y}.Union({to.x, to.y, to.x, to.y}).Intersection(region);
    if (reach.left > reach.right || reach.top > reach.bottom) return false;

    const LinearEquation line(from, to);
    for (OPoint* end : {&from, &to}) {
        if (const int x = std::clamp(end->x, region.left, region.right); x != end->x) *end = {x, line.GetY(x)};
        if (const int y = std::clamp(end->y, region.top, region.bottom); y != end->y) *end = {line.GetX(y), y};
    }
    return region.PtInRect(from) && region.PtInRect(to);
}

/// The last run of that colour which the rectangle underlines or strikes out, or null.
const prtfield_text* FindDecoratedText(const FieldCollection& fields, const ORect& rect, std::uint32_t color) {
    for (int index = fields.GetCount() - 1; index >= 0; --index) {
        const prtfield* field = fields.GetField(index);
        const auto* text = field->IsTextField() ? dynamic_cast<const prtfield_text*>(field) : nullptr;
        if (text && text->GetTextColor() == color && (text->InUnderlineZone(rect) || text->InStrikeoutZone(rect))) {
            return text;
        }
    }
    return nullptr;
}

}  // namespace

void DrawLineOver(prtdev& device, const ORect& extent, std::uint32_t color) {
    const ORect cut = extent.Intersection(MappedClipRegion(device));
    if (cut.left > cut.right || cut.top > cut.bottom) return;

    const PrinterModel& model = *device.GetModel();
    const OPoint corner = OnMedia(device, {cut.left, cut.top}, model.GetMapResolution());
    const bool vertical = cut.Width() <= cut.Height();
    const int length = std::max(cut.Width(), cut.Height()) + 1;
    const int thickness = std::min(cut.Width(), cut.Height()) + 1;
    const StrokeColor paint(device, color, model.GetQDM()->LineCapabilities, LineCapability::White,
                            LineCapability::WhiteOnBlack);

    ForEachStroke(model, thickness, model.GetMaxLineThickness(), [&](int width, int before) {
        const OPoint anchor = StrokeAnchor(model, vertical, length, width);
        const int x = corner.x + anchor.x + (vertical ? before : 0);
        const int y = corner.y + anchor.y + (vertical ? 0 : before);
        paint.Paint(StraightLine(vertical, x, y, length, width, color),
                    [&](const QDLineData& stroke) { device.DrawLine(stroke); });
    });
}

void prtdev::_RenderRectilinearLine(const QDLineData& line) {
    QDLineData adjusted = line;
    AdjustPos(adjusted);
    DrawLineOver(*this, MappedExtent(*this, adjusted), line.Color);
}

void prtdev::_RenderDiagonalLine(const QDLineData& line) {
    QDLineData adjusted = line;
    AdjustPos(adjusted);
    OPoint from = {adjusted.X, adjusted.Y};
    OPoint to = {adjusted.X2, adjusted.Y2};
    if (!ClipLine(from, to, stock_.GetPrinterRelativeClipRegion())) return;

    from = OnMedia(*this, {MapX(*this, from.x), MapY(*this, from.y)}, model_->GetMapResolution());
    to = OnMedia(*this, {MapX(*this, to.x), MapY(*this, to.y)}, model_->GetMapResolution());
    adjusted.X = static_cast<std::int16_t>(from.x);
    adjusted.Y = static_cast<std::int16_t>(from.y);
    adjusted.X2 = static_cast<std::int16_t>(to.x);
    adjusted.Y2 = static_cast<std::int16_t>(to.y);
    const StrokeColor color(*this, line.Color, model_->GetQDM()->LineCapabilities, LineCapability::DiagonalWhite,
                            LineCapability::DiagonalWhiteOnBlack);

    ForEachStroke(*model_, MapX(*this, line.Thickness), model_->GetMaxLineThickness(), [&](int width, int /*before*/) {
        adjusted.Thickness = static_cast<std::uint16_t>(width);
        color.Paint(adjusted, [&](const QDLineData& stroke) { DrawLine(stroke); });
    });
}

bool prtdev::DeviceLine(int x, int y, int width, int height, std::uint32_t color) {
    const ORect rect = {x, y, Saturate(std::int64_t{x} + width), Saturate(std::int64_t{y} + height)};
    const prtfield_text* text = FindDecoratedText(*GetCurrentSideFieldCollection(), rect, color);
    if (!text && (color == kColorWhite || !TakesOverFigure(*this, width, height))) return false;

    QDLineData line = width <= height
                          ? StraightLine(true, Saturate(std::int64_t{x} + width / 2), y, height, width, color)
                          : StraightLine(false, x, Saturate(std::int64_t{y} + height / 2), width, height, color);
    // The application measured a screen font, and a bitmap font of the printer's need not be as long.
    if (text && IsPellatrix() && text->IsBitmap()) {
        if (text->InUnderlineZone(rect)) {
            text->GetRecommendedUnderline(line);
        } else {
            text->GetRecommendedStrikeout(line);
        }
    }
    Render(line);
    return true;
}

}  // namespace vornask
