#pragma once

#include <cstdint>

#include "vornask/core/export.h"

namespace vornask::TimeUtility {

/// 0 for the first of January 1980, and for a date before it or one that does not exist.
VORNASK_CORE_EXPORT std::int32_t DaysSince1980(int month, int day, int year);

/// The length of the month before the given one; 0 when `month` is not 1 to 12.
VORNASK_CORE_EXPORT std::int32_t DaysInPreviousMonth(int month, int year);

}  // namespace vornask::TimeUtility
