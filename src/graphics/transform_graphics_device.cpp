// What the placement of a graphic reads from the device.

#include <algorithm>

#include "vornask/core/printer_model.h"
#include "vornask/core/stock_metrics.h"
#include "vornask/device/prtdev.h"
#include "vornask/graphics/transform_graphics.h"

#include "graphics/turns.h"

namespace vornask {

TransformGraphics::TransformGraphics(const prtdev& device, SBITMAP& bitmap, int rotationFlags) : bitmap_(&bitmap) {
    Init(device);
    Transform(rotationFlags);
}

TransformGraphics::TransformGraphics(const prtdev& device, Path_Image* image, int rotationFlags) : image_(image) {
    Init(device);
    Transform(rotationFlags);
}

void TransformGraphics::Init(const prtdev& device) {
    const PrinterModel& model = *device.GetModel();
    const StockMetrics& stock = *device.GetStockMetrics();
    const int dotsPerInch = device.GetXResolution();
    const auto acrossHead = [&](OSize size) { return IsSideways(device.GetOrientation()) ? size.cy : size.cx; };
    const std::int32_t printableWidth = static_cast<std::uint16_t>(acrossHead(stock.GetPrintableSize()));

    page_ = {.coordinateSystem = model.GetNaturalCoordinateSystem(),
             .orientation = device.GetOrientation(),
             .tracking = model.GetTracking(),
             .originFollowsMedia = model.OriginFollowsMedia(),
             .sheet = stock.IsSheetStock() && !model.IsCardPrinter(),
             .rollWithMargins = stock.HasUnprintableMargins(),
             .physicalSize = stock.GetPhysicalSize(),
             .printingOffset = stock.GetPrintingOffset(),
             .physicalOffset = stock.GetPhysicalOffset(),
             .userOffset = stock.GetWindowsRelativeUserDefinedOffset(),
             .editableRight = stock.GetEditableMarginRight(),
             .editableBottom = stock.GetEditableMarginBottom(),
             .headWidth = std::max(model.GetMaxPrintWidth().Dots(dotsPerInch), printableWidth),
             .physicalWidth = acrossHead(stock.GetPhysicalSize()),
             .printableWidth = printableWidth,
             .unprintableWidth = Measurement::FromMicrons(stock.GetUnprintableWidth()).Dots(dotsPerInch)};
}

}  // namespace vornask
