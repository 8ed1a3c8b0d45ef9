#include "device/strokes.h"

namespace vornask {

QDLineData StraightLine(bool vertical, int x, int y, int length, int thickness, std::uint32_t color) {
    return {.Size = sizeof(QDLineData),
            .X = static_cast<std::int16_t>(x),
            .Y = static_cast<std::int16_t>(y),
            .Length = static_cast<std::uint16_t>(length),
            .Thickness = static_cast<std::uint16_t>(thickness),
            .Vertical = vertical,
            .Color = color};
}

QDBoxData Rectangle(int x, int y, int width, int height, int thickness, std::uint32_t color) {
    return {.Size = sizeof(QDBoxData),
            .X = static_cast<std::int16_t>(x),
            .Y = static_cast<std::int16_t>(y),
            .Width = static_cast<std::uint16_t>(width),
            .Height = static_cast<std::uint16_t>(height),
            .Thickness = static_cast<std::uint16_t>(thickness),
            .Color = color};
}

bool TakesOverFigure(const prtdev& device, int width, int height) {
    const prtconfig& configuration = *device.get_cfg();
    const int least =
        MathUtility::MulDivS(configuration.MinDeviceGraphicMicrons, device.GetXResolution(), kMicronsPerInch);
    return !device.IsPellatrix() && configuration.Has(ConfigOption::DeviceGraphics) && std::max(width, height) >= least;
}

StrokeColor::StrokeColor(const prtdev& device, std::uint32_t color, std::uint16_t capabilities, std::uint16_t whiteBit,
                         std::uint16_t whiteOnBlackBit)
    : color_(color) {
    if (color == kColorWhite && !(capabilities & whiteBit) && (capabilities & whiteOnBlackBit)) {
        underneath_ = kColorBlack;
        color_ = kColorInverse;
    } else if (device.is_color() && !device.IsRGB24()) {
        color_ = device.GetClosestPaletteColorIndex(color);
    }
}

}  // namespace vornask
