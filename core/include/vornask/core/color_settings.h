#pragma once

#include <cstdint>
#include <iterator>

#include "vornask/core/palette.h"
#include "vornask/core/printer_model.h"

namespace vornask {

namespace ColorMode {
enum : std::uint32_t { BlackAndWhite = 0, FixedColors = 1 };
}  // namespace ColorMode

/// The colours of a job that is not printed in 24 bits.
class ColorSettings {
public:
    explicit ColorSettings(const PrinterModel* model) : colors_(model->GetDescription().colors) {}

    std::uint32_t GetMode() const { return colors_.empty() ? ColorMode::BlackAndWhite : ColorMode::FixedColors; }

    /// The printer's inks, or black and white when it names none.
    void GeneratePalette(Palette& palette) const {
        if (colors_.empty()) return GenerateBlackAndWhite(palette);
        palette.Set(colors_.data(), static_cast<int>(colors_.size()), Palette::kRGB);
    }

    static void GenerateBlackAndWhite(Palette& palette) {
        constexpr std::uint32_t kColors[] = {kColorBlack, kColorWhite};
        palette.Set(kColors, std::size(kColors), Palette::kRGB);
    }

private:
    const std::vector<std::uint32_t>& colors_;
};

}  // namespace vornask
