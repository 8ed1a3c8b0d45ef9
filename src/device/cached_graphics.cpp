// Graphics that the language module has kept, drawn again somewhere else.

#include <iterator>
#include <utility>

#include "vornask/cache/cache_engine.h"
#include "vornask/device/prtdev.h"

namespace vornask {
namespace {

/// How a distance on an upright page lies along the printer's axes: turned, and then mirrored top to bottom.
struct Axes {
    int turns;
    bool mirrored;
};
/// By `CoordinateSystem`.
constexpr Axes kAxes[] = {{0, false}, {1, false}, {0, true}, {2, false}, {3, false}, {2, true}};

}  // namespace

void prtdev::DrawCachedGraphic(std::uint32_t id, std::int32_t x, std::int32_t y) {
    prtcachegfx* graphic = cache_ ? cache_->FindGraphicsObject(id) : nullptr;
    if (!graphic) return;

    const auto system = static_cast<std::size_t>(model_->GetNaturalCoordinateSystem());
    const Axes axes = kAxes[system < std::size(kAxes) ? system : 0];
    std::int64_t dx = x;
    std::int64_t dy = y;
    for (int turn = 0; turn < axes.turns + orientation_; ++turn) dx = std::exchange(dy, -dx);
    if (axes.mirrored) dy = -dy;
    graphic->Draw(this, MathUtility::Saturate(graphic->GetX() + dx), MathUtility::Saturate(graphic->GetY() + dy));
}

}  // namespace vornask
