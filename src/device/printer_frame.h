#pragma once

// Small steps that bar codes, text, lines and boxes share on their way into the printer's frame.

#include <cstdint>

#include "vornask/device/prtdev.h"

namespace vornask {

/// Quarter turns between the page and the printer.
inline int QuarterTurnsToPrinter(const prtdev& device) {
    return (device.GetOrientation() - (device.GetModel()->GetNaturalOrientation() & 3)) & 3;
}

/// Moves a point along the print head to where the media lies. With a `resolution` the point is in that unit.
inline OPoint OnMedia(const prtdev& device, OPoint point, std::int32_t resolution = 0) {
    const CoordinateSystem system = device.GetModel()->GetNaturalCoordinateSystem();
    std::int32_t& alongHead = system == CoordinateSystem::SW || system == CoordinateSystem::NE ? point.y : point.x;
    alongHead = device.MediaAlignmentAdjust(alongHead, resolution);
    return point;
}

/// The job's dots in the unit of the printer's commands.
inline std::int32_t MapX(const prtdev& device, std::int32_t dots) {
    return device.GetModel()->MapResolution(dots, device.GetXResolution());
}

inline std::int32_t MapY(const prtdev& device, std::int32_t dots) {
    return device.GetModel()->MapResolution(dots, device.GetYResolution());
}

/// How much of a line's thickness lies before its centre. An even thickness has no middle dot, and the spare one must
/// fall on the same side of the page in every orientation.
inline int ThicknessBeforeCenter(const prtdev& device, const QDLineData& line) {
    const PrinterModel& model = *device.GetModel();
    const int turns = QuarterTurnsToPrinter(device);
    const bool reversed = turns == 2 || turns == (line.Vertical ? 3 : 1);
    const bool corrected = reversed && model.GetLineThicknessAnchor() == ThicknessAnchor::Inside &&
                           model.GetNaturalOrientation() >= 0 && model.GetNaturalOrientation() <= 3;
    return (line.Thickness - (corrected ? 1 : 0)) / 2;
}

constexpr bool IsOnRight(Anchor anchor) {
    return anchor == Anchor::TopRight || anchor == Anchor::BottomRight || anchor == Anchor::BaselineRight;
}

constexpr bool IsAtBottom(Anchor anchor) { return anchor == Anchor::BottomLeft || anchor == Anchor::BottomRight; }

}  // namespace vornask
