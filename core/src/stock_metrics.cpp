/*
 * Works out the page's size, margins and offsets in microns and in dots. Initialize picks the
 * stock, resolution and orientation from the device mode, and CalculateMetrics must run after it
 * to derive the rest. The getters then only convert or rearrange those results.
 */
#include "vornask/core/stock_metrics.h"

#include <algorithm>
#include <array>

#include "vornask/core/printer_model.h"

namespace vornask {
namespace {

constexpr std::int32_t kMicronsPerTenthMillimeter = 100;

/// Each quarter turn of the page moves a margin on to the next edge, clockwise.
ORect TurnedMargins(const StockMargins& margins, int orientation) {
    // In the order left, top, right, bottom. Rotating through reverse iterators moves each value
    // one place on: 1, 2, 3, 4 becomes 4, 1, 2, 3 after one quarter turn, so the left margin is
    // now the top one.
    std::array edges = {margins.left, margins.top, margins.right, margins.bottom};
    std::rotate(edges.rbegin(), edges.rbegin() + (orientation & 3), edges.rend());
    return {edges[0].Microns(), edges[1].Microns(), edges[2].Microns(), edges[3].Microns()};
}

}  // namespace

void StockMetrics::Initialize(const PrinterModel* model, const DEVMODEW& devMode, int orientation) {
    const std::vector<Stock>& stocks = model->GetDescription().stocks;
    const auto named = std::find_if(stocks.begin(), stocks.end(), [&](const Stock& stock) {
        // dmPaperSize is a signed short, so an id of 40000 arrives as -25536; the cast restores
        // it.
        return stock.id == static_cast<std::uint16_t>(devMode.dmPaperSize);
    });
    // An unknown paper size falls back to the model's first stock, and a model without stocks to
    // an empty one.
    stock_ = named != stocks.end() ? *named : stocks.empty() ? Stock() : stocks.front();
    // A custom size counts only when both sides are given; the margins and offsets stay those of
    // the chosen stock.
    if (devMode.dmPaperWidth > 0 && devMode.dmPaperLength > 0) {
        stock_.width = Measurement::FromMicrons(devMode.dmPaperWidth * kMicronsPerTenthMillimeter);
        stock_.height = Measurement::FromMicrons(devMode.dmPaperLength * kMicronsPerTenthMillimeter);
    }
    resolution_ = {devMode.dmPrintQuality, devMode.dmYResolution};
    orientation_ = orientation;
    // Only an odd number of quarter turns between the two swaps the sides: 3 against 1 gives 2,
    // whose low bit is 0.
    printerTurned_ = (orientation ^ model->GetNaturalOrientation()) & 1;
}

void StockMetrics::CalculateMetrics() {
    physicalMicrons_ = {stock_.width.Microns(), stock_.height.Microns()};
    if (orientation_ & 1) std::swap(physicalMicrons_.cx, physicalMicrons_.cy);
    marginMicrons_ = TurnedMargins(stock_.margins, orientation_);
    // Margins wider than the page leave a printable size of 0, not a negative one.
    printableMicrons_ = {std::max(physicalMicrons_.cx - marginMicrons_.left - marginMicrons_.right, 0),
                         std::max(physicalMicrons_.cy - marginMicrons_.top - marginMicrons_.bottom, 0)};

    const auto x = [&](std::int32_t microns) { return Measurement::FromMicrons(microns).Dots(resolution_.cx); };
    const auto y = [&](std::int32_t microns) { return Measurement::FromMicrons(microns).Dots(resolution_.cy); };
    physicalSize_ = {x(physicalMicrons_.cx), y(physicalMicrons_.cy)};
    printableSize_ = {x(printableMicrons_.cx), y(printableMicrons_.cy)};
    margins_ = {x(marginMicrons_.left), y(marginMicrons_.top), x(marginMicrons_.right), y(marginMicrons_.bottom)};
    physicalOffset_ = {x(stock_.originX.Microns()), y(stock_.originY.Microns())};
    userOffset_ = {x(stock_.userOffsetX.Microns()), y(stock_.userOffsetY.Microns())};
}

OSize StockMetrics::GetPhysicalSize_MM10() const {
    // 254 tenths of a millimeter make an inch, so at this resolution one dot is one tenth.
    constexpr std::int32_t kTenthsPerInch = kMicronsPerInch / kMicronsPerTenthMillimeter;
    return {Measurement::FromMicrons(physicalMicrons_.cx).Dots(kTenthsPerInch),
            Measurement::FromMicrons(physicalMicrons_.cy).Dots(kTenthsPerInch)};
}

ORect StockMetrics::GetPrinterRelativeClipRegion() const {
    ORect region = GetWindowsRelativeClipRegion();
    if (printerTurned_) std::swap(region.right, region.bottom);
    return region;
}

}  // namespace vornask
