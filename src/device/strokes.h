#pragma once

// What lines and boxes share: their records, their colours, and their cutting into strokes.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "vornask/device/prtdev.h"

namespace vornask {

/// A line from (x, y) to the right or down, and a box with square corners. Values are cut to the records' 16 bits.
QDLineData StraightLine(bool vertical, int x, int y, int length, int thickness, std::uint32_t color);
QDBoxData Rectangle(int x, int y, int width, int height, int thickness, std::uint32_t color);

/// Draws as one line, in strokes through `DrawLine`, the part of `extent` that lies on the label. The extent is in the
/// printer's frame and the unit of its commands, all four edges included, and not yet moved to where the media lies;
/// the line is named by the model's line anchors. Nothing is drawn when none of it is on the label.
void DrawLineOver(prtdev& device, const ORect& extent, std::uint32_t color);

/// Whether the printer, and not GDI, is to draw a plain figure of that size.
bool TakesOverFigure(const prtdev& device, int width, int height);

/// The colour in which a stroke reaches the printer.
class StrokeColor {
public:
    /// `whiteBit` and `whiteOnBlackBit` are the bits of `capabilities` for this kind of figure.
    StrokeColor(const prtdev& device, std::uint32_t color, std::uint16_t capabilities, std::uint16_t whiteBit,
                std::uint16_t whiteOnBlackBit);

    /// Calls `draw` with the stroke, twice for a printer that makes white by inverting black.
    template <class Record, class Draw>
    void Paint(Record stroke, Draw draw) const {
        if (underneath_) {
            stroke.Color = *underneath_;
            draw(stroke);
        }
        stroke.Color = color_;
        draw(stroke);
    }

private:
    std::optional<std::uint32_t> underneath_;
    std::uint32_t color_;
};

/// Cuts a thickness into strokes of at most `limit` (0 for none), and calls `stroke` with the thickness of each and of
/// what lies before it. On a model that maps resolutions they overlap by one, so that rounding leaves no gap.
template <class Stroke>
void ForEachStroke(const PrinterModel& model, int thickness, int limit, Stroke stroke) {
    thickness = std::min<int>(thickness, UINT16_MAX);
    for (int done = 0; done < thickness;) {
        const int left = thickness - done;
        const int width = limit > 0 ? std::min(left, limit) : left;
        stroke(width, done);
        done += model.GetMapResolution() != 0 && left > width ? std::max(width - 1, 1) : width;
    }
}

}  // namespace vornask
