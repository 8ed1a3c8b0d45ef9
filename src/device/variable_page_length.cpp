// Labels on continuous media that are as long as their content.

#include <algorithm>
#include <utility>

#include "vornask/device/prtdev.h"

namespace vornask {
namespace {

/// A length along the media, in the unit of the printer's commands.
std::int32_t InPrinterUnits(const PrinterModel& model, Measurement length) {
    return model.MapResolution(length.Dots(model.GetYResolution()), model.GetYResolution());
}

/// Whether the bottom of the label leaves the printer first.
bool IsTurned(const prtdev& device) {
    const PrinterModel& model = *device.GetModel();
    const CoordinateSystem system = model.GetNaturalCoordinateSystem();
    const bool flipped = device.get_cfg()->Has(ConfigOption::HalfTurn) && model.CanFlip180();
    return flipped != (system == CoordinateSystem::EN || system == CoordinateSystem::WN);
}

/// How far the content reaches along the media, both edges included.
std::int64_t Extent(const PrinterModel& model, const ORect& content) {
    const bool sideways = model.GetNaturalOrientation() == 1 || model.GetNaturalOrientation() == 3;
    return (sideways ? std::int64_t{content.right} - content.left : std::int64_t{content.bottom} - content.top) + 1;
}

/// The empty media before the content.
std::int64_t BlankBefore(const PrinterModel& model, const ORect& content, int pageHeight) {
    if (model.GetNaturalOrientation() == 1) return content.left;
    if (model.GetNaturalCoordinateSystem() != CoordinateSystem::EN) return content.top;
    return std::max<std::int64_t>(
        std::int64_t{model.MapResolution(pageHeight, model.GetYResolution())} - content.bottom, 0);
}

}  // namespace

void prtdev::InitializeVariablePageLengthParameters() {
    const int pageHeight = stream_->GetPageHeight();
    VariablePageLength page = {.enabled = IsVariablePageLength(),
                               .length = model_->MapResolution(pageHeight, GetYResolution())};
    // The fields are measured where they were drawn, not where the page before was moved to.
    stream_->SetVariablePageLength({.enabled = page.enabled});

    if (const ORect content = page.enabled ? GetPageContentBounds() : ORect{}; !content.IsRectNull()) {
        std::uint32_t leadMargin = 0;
        std::uint32_t trailMargin = 0;
        GetVariablePageMargins(leadMargin, trailMargin);
        const std::int64_t lead = static_cast<std::int32_t>(leadMargin);
        const std::int64_t trail = ValidatePrinterRelativeBottomMargin(static_cast<int>(trailMargin));

        page.length = ClampVariablePageLength(MathUtility::Saturate(lead + Extent(*model_, content) + trail));
        page.offset = MathUtility::Saturate(lead - BlankBefore(*model_, content, pageHeight));
    }
    stream_->SetVariablePageLength(page);
}

void prtdev::GetVariablePageMargins(std::uint32_t& lead, std::uint32_t& trail) const {
    lead = trail = 0;
    if (!IsVariablePageLength()) return;
    lead = InPrinterUnits(*model_, stock_.GetVariablePageTopMargin());
    trail = InPrinterUnits(*model_, stock_.GetVariablePageBottomMargin());
    if (IsTurned(*this)) std::swap(lead, trail);
}

int prtdev::ClampVariablePageLength(int length) const {
    const int shortest = InPrinterUnits(*model_, model_->GetPaperLengthMin());
    return length < shortest ? shortest : std::min(length, InPrinterUnits(*model_, model_->GetPaperLengthMax()));
}

int prtdev::ValidatePrinterRelativeBottomMargin(int margin) {
    return std::max(margin, InPrinterUnits(*model_, model_->GetVariablePageLengthBottomMarginMinimum()));
}

}  // namespace vornask
