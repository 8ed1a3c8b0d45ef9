#pragma once

#include <array>
#include <cstdint>

#include "vornask/core/string.h"
#include "vornask/export.h"

namespace vornask {

/// The text of one clock tag, and the arguments in it that tell the printer how to print its date and time. An
/// argument is written `Keyword("value")`; one whose value is never closed counts as absent.
class VORNASK_EXPORT ClockData {
public:
    const OString& GetData() const { return data_; }
    void SetData(const OString& tag) { data_ = tag; }
    /// Reads every argument from the text that was set.
    void Init();

    /// Empty unless the tag gives them.
    const OString& GetFormat() const { return format_; }
    const OString& GetLanguage() const { return language_; }
    /// As many names as the tag gives, or else the English ones. The days begin with Sunday.
    const OStringArray& GetMonths() const { return months_; }
    const OStringArray& GetDays() const { return days_; }

    // What is added to the printer's clock.
    std::int32_t GetYearOffset() const { return dateOffsets_[0]; }
    std::int32_t GetMonthOffset() const { return dateOffsets_[1]; }
    std::int32_t GetDayOffset() const { return dateOffsets_[2]; }
    std::int32_t GetHourOffset() const { return timeOffsets_[0]; }
    std::int32_t GetMinuteOffset() const { return timeOffsets_[1]; }
    std::int32_t GetSecondOffset() const { return timeOffsets_[2]; }
    bool IsOffset() const { return dateOffsets_ != Offsets{} || timeOffsets_ != Offsets{}; }

private:
    /// From the largest unit to the smallest.
    using Offsets = std::array<std::int32_t, 3>;

    void ParseFormat();
    void ParseLanguage();
    void ParseTimeOffsets();
    void ParseDateOffsets();
    void ParseLocalizeMonths();
    void ParseLocalizeDays();
    OString ValueOf(const OString& keyword, const OString& fallback = {}) const;
    Offsets OffsetsOf(const OString& keyword) const;

    OString data_;
    OString format_;
    OString language_;
    OStringArray months_;
    OStringArray days_;
    Offsets dateOffsets_{};
    Offsets timeOffsets_{};
};

}  // namespace vornask
