#include "vornask/core/palette.h"

#include <algorithm>

namespace vornask {
namespace {

int SquaredDistance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (const int shift : {0, 8, 16}) {
        const int difference = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
        sum += difference * difference;
    }
    return sum;
}

}  // namespace

void Palette::Set(const std::uint32_t* colors, int count, std::uint32_t order) {
    colors_.assign(colors, colors + (colors ? std::max(count, 0) : 0));
    if (order != kRGB) std::transform(colors_.begin(), colors_.end(), colors_.begin(), SwapRedAndBlue);
}

void Palette::CopyPalette(std::uint32_t* out, std::uint32_t order) const {
    for (const std::uint32_t color : colors_) *out++ = order == kRGB ? color : SwapRedAndBlue(color);
}

std::uint32_t Palette::GetClosestPaletteColorIndex(std::uint32_t color) const {
    const auto closest = std::min_element(colors_.begin(), colors_.end(), [=](std::uint32_t a, std::uint32_t b) {
        return SquaredDistance(a, color) < SquaredDistance(b, color);
    });
    return static_cast<std::uint32_t>(closest - colors_.begin());
}

}  // namespace vornask
