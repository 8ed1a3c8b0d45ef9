/*
 * Answers two calendar questions through the standard chrono types, with 0 for a date or month it
 * does not accept.
 */
#include "vornask/core/time_utility.h"

#include <chrono>

namespace vornask::TimeUtility {
namespace {

constexpr int kFirstYear = 1980;
constexpr int kLastYear = 9999;

bool IsMonth(int month) { return month >= 1 && month <= 12; }

}  // namespace

std::int32_t DaysSince1980(int month, int day, int year) {
    if (!IsMonth(month) || day < 1 || day > 31 || year < kFirstYear || year > kLastYear) return 0;
    const auto date = std::chrono::year(year) / month / day;
    const auto first = std::chrono::year(kFirstYear) / 1 / 1;
    // Catches days that the month lacks, such as 30 February. 1 January 1980 also gives 0, and 1
    // February 1980 gives 31.
    if (!date.ok()) return 0;
    return static_cast<std::int32_t>((std::chrono::sys_days(date) - std::chrono::sys_days(first)).count());
}

std::int32_t DaysInPreviousMonth(int month, int year) {
    if (!IsMonth(month)) return 0;
    // Steps across the year as well: month 1 of 2024 leads to December 2023 and 31 days.
    const auto previous = std::chrono::year(year) / month - std::chrono::months(1);
    return static_cast<std::int32_t>(static_cast<unsigned>((previous / std::chrono::last).day()));
}

}  // namespace vornask::TimeUtility
