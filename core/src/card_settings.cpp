#include "vornask/core/card_settings.h"

#include <algorithm>

#include "vornask/core/printer_model.h"

namespace vornask {

void RibbonSettings::Reload(const PrinterModel* model) {
    const std::vector<RibbonDescription>& ribbons = model->GetDescription().ribbons;
    const OString name = model->GetRegistry().GetString("Settings:Ribbon/Type");
    const auto named = std::find_if(ribbons.begin(), ribbons.end(),
                                    [&](const RibbonDescription& ribbon) { return ribbon.name == name; });
    ribbon_ = named != ribbons.end() ? *named : ribbons.empty() ? RibbonDescription() : ribbons.front();
}

CardCoverageSettings::CardCoverageSettings(std::string_view panel, int side)
    : marginSetting_("Settings:" + std::string(panel) + (side == 0 ? "/Front Margin" : "/Back Margin")) {}

void CardCoverageSettings::Reload(const PrinterModel* model, OSize cardSize) {
    const std::int32_t margin = std::max(model->GetRegistry().GetInt(marginSetting_), 0);
    const bool covers = margin < std::min(cardSize.cx, cardSize.cy) / 2;
    area_ = covers ? ORect{margin, margin, cardSize.cx - margin, cardSize.cy - margin} : ORect{};
}

}  // namespace vornask
