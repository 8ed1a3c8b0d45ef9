#include "vornask/foundation/clock_data.h"

#include <string_view>

#include "foundation/tag_argument.h"

namespace vornask {
namespace {

constexpr std::string_view kSeparator = ",";

constexpr std::string_view kEnglishMonths =
    "January,February,March,April,May,June,July,August,September,October,November,December";
constexpr std::string_view kEnglishDays = "Sunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday";

}  // namespace

void ClockData::Init() {
    ParseFormat();
    ParseLanguage();
    ParseTimeOffsets();
    ParseDateOffsets();
    ParseLocalizeMonths();
    ParseLocalizeDays();
}

void ClockData::ParseFormat() { format_ = ValueOf("Format"); }

void ClockData::ParseLanguage() { language_ = ValueOf("Language"); }

void ClockData::ParseTimeOffsets() { timeOffsets_ = OffsetsOf("OffsetTime"); }

void ClockData::ParseDateOffsets() { dateOffsets_ = OffsetsOf("OffsetDate"); }

void ClockData::ParseLocalizeMonths() { months_.Split(ValueOf("LocalizeMonths", kEnglishMonths), kSeparator); }

void ClockData::ParseLocalizeDays() { days_.Split(ValueOf("LocalizeDays", kEnglishDays), kSeparator); }

OString ClockData::ValueOf(const OString& keyword, const OString& fallback) const {
    return FindTagArgument(data_, keyword).value_or(fallback);
}

ClockData::Offsets ClockData::OffsetsOf(const OString& keyword) const {
    OStringArray parts;
    parts.Split(ValueOf(keyword), kSeparator);
    if (parts.GetSize() != std::ssize(Offsets{})) return {};
    return {parts[0].ToLong(), parts[1].ToLong(), parts[2].ToLong()};
}

}  // namespace vornask
