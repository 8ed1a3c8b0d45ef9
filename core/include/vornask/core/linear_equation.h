#pragma once

#include <cstdint>

#include "vornask/core/geometry.h"
#include "vornask/core/math_utility.h"

namespace vornask {

/// The straight line through two points. Where it has no single answer, the answer is the first point's.
class LinearEquation {
public:
    LinearEquation(OPoint from, OPoint to)
        : from_(from), dx_(static_cast<double>(to.x) - from.x), dy_(static_cast<double>(to.y) - from.y) {}

    std::int32_t GetY(double x) const {
        return dx_ == 0 ? from_.y : MathUtility::Round(from_.y + (x - from_.x) * dy_ / dx_);
    }
    std::int32_t GetX(double y) const {
        return dy_ == 0 ? from_.x : MathUtility::Round(from_.x + (y - from_.y) * dx_ / dy_);
    }

private:
    OPoint from_;
    double dx_;
    double dy_;
};

}  // namespace vornask
