#pragma once

#include <cstdint>
#include <vector>

#include "vornask/core/export.h"

namespace vornask {

/// The colours that lines, boxes and text name.
inline constexpr std::uint32_t kColorBlack = 0;
inline constexpr std::uint32_t kColorWhite = 0xFFFFFF;
inline constexpr std::uint32_t kColorInverse = 0xFFFFFFFF;

/// Turns 0x00BBGGRR into 0x00RRGGBB, and back.
constexpr std::uint32_t SwapRedAndBlue(std::uint32_t color) {
    return (color & 0xFF00FF00) | (color & 0xFF) << 16 | (color >> 16 & 0xFF);
}

/// A table of colours, held as 0x00RRGGBB.
class VORNASK_CORE_EXPORT Palette {
public:
    /// How a table that goes in or out holds its colours.
    enum Order : std::uint32_t { kBGR = 0, kRGB = 1 };

    void Set(const std::uint32_t* colors, int count, std::uint32_t order);
    /// `out` has room for `GetCount` colours.
    void CopyPalette(std::uint32_t* out, std::uint32_t order) const;

    int GetCount() const { return static_cast<int>(colors_.size()); }
    /// Black for an index beyond the table.
    std::uint32_t GetColor(std::uint32_t index) const { return index < colors_.size() ? colors_[index] : kColorBlack; }
    /// The first entry at the least distance from a 0x00RRGGBB colour; 0 for an empty table.
    std::uint32_t GetClosestPaletteColorIndex(std::uint32_t color) const;

private:
    std::vector<std::uint32_t> colors_;
};

}  // namespace vornask
