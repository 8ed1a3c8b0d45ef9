#pragma once

#include <algorithm>
#include <cstdint>

#include "vornask/core/array.h"
#include "vornask/core/math_utility.h"

namespace vornask {

struct OPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend constexpr bool operator==(const OPoint&, const OPoint&) = default;
};

struct OSize {
    std::int32_t cx = 0;
    std::int32_t cy = 0;

    friend constexpr bool operator==(const OSize&, const OSize&) = default;
};

/// A rectangle in dots. Whether the right and bottom edges belong to it is said where it is used. Its arithmetic
/// stops at the limits of 32 bits.
struct ORect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    constexpr std::int32_t Width() const { return MathUtility::Saturate(std::int64_t{right} - left); }
    constexpr std::int32_t Height() const { return MathUtility::Saturate(std::int64_t{bottom} - top); }
    constexpr bool IsRectNull() const { return *this == ORect{}; }
    /// A point on any edge is inside.
    constexpr bool PtInRect(OPoint point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    constexpr void InflateRect(std::int32_t dx, std::int32_t dy) {
        using MathUtility::Saturate;
        *this = {Saturate(std::int64_t{left} - dx), Saturate(std::int64_t{top} - dy),
                 Saturate(std::int64_t{right} + dx), Saturate(std::int64_t{bottom} + dy)};
    }
    /// What both cover; where they do not meet, its edges are crossed.
    constexpr ORect Intersection(const ORect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    constexpr ORect Union(const ORect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const ORect&, const ORect&) = default;
};

using OPointArray = OTypedArray<OPoint>;

}  // namespace vornask
