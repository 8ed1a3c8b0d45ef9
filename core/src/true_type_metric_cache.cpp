/*
 * Answers text metrics and character widths for a screen font from the printer model's
 * description, without asking the system. The constructor finds the font by name and fills the
 * metrics; both it and GetWidth go through Scale, which needs font_ and height_ to be set first.
 */
#include "vornask/core/true_type_metric_cache.h"

#include "vornask/core/math_utility.h"
#include "vornask/core/printer_model.h"

namespace vornask {
namespace {

const ScreenFont& FindScreenFont(const PrinterModel* model, const OString& name) {
    for (const ScreenFont& font : model->GetDescription().fonts.screenFonts) {
        if (font.name.CompareNoCase(name) == 0) return font;
    }
    // Static because it is returned by reference and must outlive the call.
    static const ScreenFont kStandIn;
    return kStandIn;
}

}  // namespace

TrueTypeMetricCache::TrueTypeMetricCache(const PrinterModel* model, const LOGFONTW& request)
    : font_(FindScreenFont(model, FieldText(request.lfFaceName))), height_(request.lfHeight) {
    metric_.tmHeight = Scale(font_.height);
    metric_.tmAscent = Scale(font_.ascent);
    metric_.tmDescent = Scale(font_.height - font_.ascent);
    metric_.tmInternalLeading = Scale(font_.internalLeading);
    metric_.tmExternalLeading = Scale(font_.externalLeading);
    metric_.tmAveCharWidth = Scale(font_.averageWidth);
    metric_.tmMaxCharWidth = Scale(font_.maxWidth);
    metric_.tmPitchAndFamily = font_.family;
}

std::uint16_t TrueTypeMetricCache::GetWidth(char16_t character) const {
    const auto found = font_.widths.find(character);
    // A character without a width of its own gets the font's average width.
    return static_cast<std::uint16_t>(Scale(found == font_.widths.end() ? font_.averageWidth : found->second));
}

// A height below 0 is that of the characters, one above 0 that of the cell.
std::int32_t TrueTypeMetricCache::Scale(std::int32_t designUnits) const {
    if (height_ == 0) return designUnits;
    // With a cell of 1200 units, 200 of them internal leading, a width of 600 gives 60 both for
    // height 120 (600 * 120 / 1200) and for height -100 (600 * -100 / -1000).
    return MathUtility::MulDivS(designUnits, height_,
                                height_ < 0 ? font_.internalLeading - font_.height : font_.height);
}

}  // namespace vornask
