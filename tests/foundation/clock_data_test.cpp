/*
 * Checks how ClockData reads the arguments of a clock tag: texts, localised names and offsets,
 * with defaults for what is absent or broken. Parse wraps the arguments in a tag and calls Init
 * after SetData; the getters are asked only then.
 */
#include "vornask/foundation/clock_data.h"

#include <array>
#include <string>

#include <gmock/gmock.h>

namespace vornask {
namespace {

ClockData Parse(const std::string& arguments) {
    ClockData clock;
    // The last closing bracket is supplied here, so the arguments passed in stop at their closing
    // quote.
    clock.SetData(OString::Raw("\xB6[Clock:" + arguments + ");]"));
    clock.Init();
    return clock;
}

TEST(ClockData, ReadsItsTexts) {
    // A text ends at the first quote that a closing bracket follows, so the quote inside d"(M)
    // belongs to it.
    const ClockData clock =
        Parse("Language(\"de\");LocalizeDays(\"So,Mo\");LocalizeMonths(\"M\xE4rz\");Format(\"d\"(M)\"");
    EXPECT_EQ(clock.GetFormat(), "d\"(M)");
    EXPECT_EQ(clock.GetLanguage(), "de");
    EXPECT_EQ(clock.GetDays(), OStringArray({"So", "Mo"}));
    EXPECT_EQ(clock.GetMonths(), OStringArray({u"März"}));
}

TEST(ClockData, AnAbsentOrUnclosedArgumentHasItsDefault) {
    for (const char* arguments : {"", "Format(\"dd", "LocalizeDays(\"So,Mo", "LocalizeMonths"}) {
        const ClockData clock = Parse(arguments);
        EXPECT_EQ(clock.GetFormat() + clock.GetLanguage(), "");
        ASSERT_EQ(clock.GetMonths().GetSize(), 12);
        ASSERT_EQ(clock.GetDays().GetSize(), 7);
        EXPECT_EQ(clock.GetDays()[0] + clock.GetMonths()[11], "SundayDecember");
    }
}

TEST(ClockData, OffsetsCountOnlyInThrees) {
    using Offsets = std::array<int, 6>;
    // Each part is read as far as it is a number: "-3x" gives -3, while "x" and an empty part give
    // 0. Two or four parts void the whole argument.
    const std::pair<const char*, Offsets> cases[] = {
        {R"(OffsetTime("4,5,6");OffsetDate("1, +2,-3x")", {1, 2, -3, 4, 5, 6}},
        {R"(OffsetTime("x,,9")", {0, 0, 0, 0, 0, 9}},
        {R"(OffsetTime("1,2");OffsetDate("1,2,3,4")", {}},
    };
    for (const auto& [arguments, offsets] : cases) {
        const ClockData clock = Parse(arguments);
        EXPECT_EQ(Offsets({clock.GetYearOffset(), clock.GetMonthOffset(), clock.GetDayOffset(), clock.GetHourOffset(),
                           clock.GetMinuteOffset(), clock.GetSecondOffset()}),
                  offsets);
        EXPECT_EQ(clock.IsOffset(), offsets != Offsets{});
    }
}

}  // namespace
}  // namespace vornask
