#pragma once

#include <cstdint>
#include <vector>

#include "vornask/core/export.h"
#include "vornask/core/font_catalog.h"

namespace vornask {

class PrinterModel;

/// The metrics of one of the model's screen fonts at a requested height. A face that the model does not describe has
/// those of a default `ScreenFont`, as GDI too would give some font. The model must outlive it.
class VORNASK_CORE_EXPORT TrueTypeMetricCache {
public:
    TrueTypeMetricCache(const PrinterModel* model, const LOGFONTW& request);

    const TEXTMETRICW& GetTextMetric() const { return metric_; }
    const std::vector<std::uint8_t>& GetCharSets() const { return font_.charSets; }
    std::uint16_t GetWidth(char16_t character) const;

private:
    std::int32_t Scale(std::int32_t designUnits) const;

    const ScreenFont& font_;
    std::int32_t height_;
    TEXTMETRICW metric_{};
};

}  // namespace vornask
