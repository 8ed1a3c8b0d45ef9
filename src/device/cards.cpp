// Ribbons, panels and layers of card printers.

#include <utility>

#include "vornask/device/prtdev.h"

namespace vornask {
namespace {

constexpr int kColorLayer = 0;
constexpr int kBlackResinLayer = 2;

std::uint32_t PanelsOf(const RibbonSettings& ribbon, const PrinterModel& model, int side) {
    std::uint32_t panels = Panel::ThermalCard;
    if (ribbon.HasBlackResinPanel(side) && !ribbon.IsMonochromeRibbon()) panels |= Panel::BlackResin;
    if (ribbon.HasOverlay(side) && model.SupportsOverlay()) panels |= Panel::Overlay;
    if (ribbon.HasUvPanel(side)) panels |= Panel::UV;
    if (ribbon.HasInhibitorPanel(side)) panels |= Panel::Inhibitor;
    return panels;
}

}  // namespace

void prtdev::UpdateMediaProperties() {
    mediaProperties_ = {.Size = sizeof mediaProperties_};
    if (!IsThermalCardPrinter()) return;
    ribbon_.Reload(model_);
    mediaProperties_.FrontPanels = PanelsOf(ribbon_, *model_, kFrontSide);
    mediaProperties_.BackPanels = PanelsOf(ribbon_, *model_, kBackSide);
}

bool prtdev::AllowDeviceFonts() const {
    if (!IsThermalCardPrinter()) return true;
    return ribbon_.HasBlackResinPanel(kFrontSide) && (IsSimplexPrintingMode() || ribbon_.HasBlackResinPanel(kBackSide));
}

const CardCoverageSettings* prtdev::GetCardCoverageSettings() const {
    return &(model_->SupportsInhibitorPanel() ? inhibitor_ : overlay_)[CurrentSide()];
}

void prtdev::ReloadCardCoverageSettings() {
    if (!IsThermalCardPrinter()) return;
    OSize card = GetPhysicalSize_MM10();
    if (is_landscape()) std::swap(card.cx, card.cy);
    for (CardCoverageSettings& side : model_->SupportsInhibitorPanel() ? inhibitor_ : overlay_) {
        side.Reload(model_, card);
    }
}

void prtdev::SetLayerIndex(int layer) {
    state_.layers.overrides[CurrentSide()].Push(layer);
    state_.layers.index = layer;
}

void prtdev::ResetLayerIndex() {
    const bool resinOnly =
        IsThermalCardPrinter() && !HasColorPanels() && !HasBlackDyePanel() && !MonochromeRibbonInstalled();
    state_.layers.index = resinOnly ? kBlackResinLayer : kColorLayer;
    state_.layers.overrides[CurrentSide()].RemoveAll();
}

bool prtdev::IsLayerControlledByApplication(int side, int layer) const {
    return state_.layers.overrides[side == kFrontSide ? kFrontSide : kBackSide].Find(layer) >= 0;
}

}  // namespace vornask
