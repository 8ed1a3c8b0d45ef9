#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vornask::MathUtility {

/// 1.0 in 16.16 fixed point.
inline constexpr std::int32_t kFixedOne = 65536;

/// The 32-bit value nearest to `value`.
constexpr std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

/// `a * b / c` truncated toward zero and held within 32 bits; 0 when `c` is 0.
constexpr std::int32_t MulDivS(std::int32_t a, std::int32_t b, std::int32_t c) {
    return c == 0 ? 0 : Saturate(std::int64_t{a} * b / c);
}

constexpr std::uint32_t MulDivU(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    return c == 0 ? 0 : static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{a} * b / c, UINT32_MAX));
}

/// The nearest 32-bit integer, halves away from zero; 0 for a value that is not a finite number.
inline std::int32_t Round(double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<std::int32_t>(std::round(std::clamp<double>(value, INT32_MIN, INT32_MAX)));
}

}  // namespace vornask::MathUtility
