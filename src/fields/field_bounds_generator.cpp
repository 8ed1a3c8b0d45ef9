#include "vornask/fields/field_bounds_generator.h"

#include <cstdint>

#include "vornask/core/math_utility.h"

namespace vornask {
namespace {

/// The way that a field reaches from its anchor along each axis, and the way that the descent moves the anchor first.
struct Reach {
    int x;
    int y;
    int descentX = 0;
    int descentY = 0;
};

/// By anchor and rotation. A fixed anchor reaches as an unturned relative one does.
constexpr Reach kReach[6][4] = {
    {{+1, +1}, {+1, -1}, {-1, -1}, {-1, +1}},
    {{-1, +1}, {+1, +1}, {+1, -1}, {-1, -1}},
    {{+1, -1}, {-1, -1}, {-1, +1}, {+1, +1}},
    {{-1, -1}, {-1, +1}, {+1, +1}, {+1, -1}},
    {{+1, -1, 0, +1}, {-1, -1, +1, 0}, {-1, +1, 0, -1}, {+1, +1, -1, 0}},
    {{-1, -1, 0, +1}, {-1, +1, +1, 0}, {+1, +1, 0, -1}, {+1, -1, -1, 0}},
};

}  // namespace

FieldBoundsGenerator::~FieldBoundsGenerator() = default;

ORect FieldBoundsGeneratorES::GetBounds(int x, int y, int width, int height, int rotation, Anchor anchor,
                                        bool relative) const {
    const Anchor lastAnchor = relative ? Anchor::BaselineRight : Anchor::BottomRight;
    if (anchor < Anchor::TopLeft || anchor > lastAnchor || rotation < 0 || rotation > 3) return {};

    const Reach& reach = kReach[static_cast<int>(anchor)][relative ? rotation : 0];
    const std::int64_t spanX = std::int64_t{rotation % 2 == 0 ? width : height} - 1;
    const std::int64_t spanY = std::int64_t{rotation % 2 == 0 ? height : width} - 1;
    const std::int64_t left = x + std::int64_t{descent_} * reach.descentX - (reach.x < 0 ? spanX : 0);
    const std::int64_t top = y + std::int64_t{descent_} * reach.descentY - (reach.y < 0 ? spanY : 0);

    using MathUtility::Saturate;
    return {Saturate(left), Saturate(top), Saturate(left + spanX), Saturate(top + spanY)};
}

}  // namespace vornask
