// Where the stock lies under the print head.

#include <algorithm>

#include "vornask/device/prtdev.h"

namespace vornask {
namespace {

int DotsRoundedUp(int microns, int resolution) {
    return MathUtility::Saturate((std::int64_t{microns} * resolution + kMicronsPerInch - 1) / kMicronsPerInch);
}

/// The stock across the print head, from the printer's left to its right.
struct Across {
    int physical;
    int printable;
    int leftMargin;
    int rightMargin;
};

Across AcrossHead(OSize physical, OSize printable, OPoint offset, int orientation) {
    const bool turned = orientation % 2 != 0;
    const int whole = turned ? physical.cy : physical.cx;
    const int inner = turned ? printable.cy : printable.cx;
    const int before = turned ? offset.y : offset.x;
    const int after = whole - inner - before;
    return orientation < 2 ? Across{whole, inner, before, after} : Across{whole, inner, after, before};
}

Across AcrossInDots(const prtdev& device) {
    return AcrossHead(device.GetPhysicalSize(), {device.GetPrintableWidth(), device.GetPrintableHeight()},
                      device.GetStockMetrics()->GetPrintingOffset(), device.GetOrientation());
}

/// From the end of the head at which the printer starts counting to the printable area. `farSide` is the tracking that
/// puts the media at the other end.
int TrackingOffset(const prtdev& device, Tracking farSide, int Across::*margin) {
    const PrinterModel& model = *device.GetModel();
    if (model.OriginFollowsMedia() || (model.GetTracking() != farSide && !model.IsCenterTracked())) return 0;

    const Across stock = AcrossInDots(device);
    const int head = model.GetMaxPrintWidth().Dots(device.GetXResolution());
    const int spare = std::max(head, stock.printable) - stock.physical;
    return (model.IsCenterTracked() ? spare / 2 : spare) + stock.*margin;
}

}  // namespace

int prtdev::GetPhysicalPageWidth() const {
    const OSize page = stock_.GetPhysicalSize_Microns();
    return DotsRoundedUp(is_portrait() ? page.cx : page.cy, GetXResolution());
}

int prtdev::GetPhysicalPageHeight() const {
    const OSize page = stock_.GetPhysicalSize_Microns();
    return DotsRoundedUp(is_portrait() ? page.cy : page.cx, GetYResolution());
}

int prtdev::GetPrinterPageWidthMicrons() const {
    const Across stock = AcrossHead(stock_.GetPhysicalSize_Microns(), stock_.GetPrintableSize_Microns(),
                                    stock_.GetPrintingOffset_Microns(), orientation_);
    if (model_->GetTracking() > Tracking::Left) return stock.printable;
    const int margin = model_->IsLeftTracked() ? stock.leftMargin : stock.rightMargin;
    return std::min(stock.printable + margin, model_->GetMaxPrintWidth().Microns());
}

int prtdev::GetPrinterPageWidth() const { return DotsRoundedUp(GetPrinterPageWidthMicrons(), GetXResolution()); }

int prtdev::GetMediaTrackingOffset() const { return TrackingOffset(*this, Tracking::Right, &Across::leftMargin); }

int prtdev::GetMediaTrackingOffsetAlt() const { return TrackingOffset(*this, Tracking::Left, &Across::rightMargin); }

void prtdev::CalculateMediaTrackingOffset() {
    std::int32_t& offset = state_.document.trackingOffset;
    switch (model_->GetNaturalCoordinateSystem()) {
        case CoordinateSystem::ES:
        case CoordinateSystem::EN:
        case CoordinateSystem::NE: offset = GetMediaTrackingOffset(); break;
        case CoordinateSystem::SW:
        case CoordinateSystem::WN:
        case CoordinateSystem::WS: offset = GetMediaTrackingOffsetAlt(); break;
        default: offset = 0;
    }
}

std::int32_t prtdev::MediaAlignmentAdjust(std::int32_t value, std::int32_t resolution) const {
    const std::int32_t dots = state_.document.trackingOffset;
    const std::int64_t offset = resolution == 0 ? dots : MathUtility::MulDivS(dots, resolution, GetXResolution());
    return MathUtility::Saturate(value + offset);
}

}  // namespace vornask
