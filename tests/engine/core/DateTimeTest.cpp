/*
 * Checks how DateTime parses, splits into fields, stops at the calendar's ends and converts to and
 * from Unix time, the last under a simulated clock.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"

namespace nv {
namespace {

TEST(DateTime, ParsesEveryFormInUse) {
    const DateTime evening(2020, 2, 29, 20, 5, 0);
    for (const char* text : {"2020-02-29 20:05:00", "2020/02/29 20:05:00", "02/29/2020 20:05:00",
                             "2020-02-29  20:05", "2020-02-29T20:05:00", "2/29/2020 8:05:00 PM"}) {
        EXPECT_EQ(DateTime::Parse(text), evening) << text;
    }
    // A date without a time means its midnight.
    EXPECT_EQ(DateTime::Parse("2020/2/29"), evening.Date());
    EXPECT_EQ(DateTime::Parse("2020-02-29 20:05:00.25"), evening.AddSeconds(0.25));
    EXPECT_EQ(DateTime::Parse(DateTime().ToString()), DateTime());
    // 2019 is no leap year, so its 29 February is refused, as is text left over after a valid
    // date.
    for (const char* bad :
         {"", "abc", "2019-02-29", "2020-13-01", "2020-02-29 25:99:00", "2020-02-29 x", "20200229"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(DateTime, SplitsIntoFields) {
    const DateTime moment(2024, 12, 31, 0, 5, 9);
    EXPECT_EQ(moment.ToString("yyyy年M月dd日 H:mm:ss"), "2024年12月31日 0:05:09");
    EXPECT_EQ(moment.DayOfYear(), 366);
    // Days count from Sunday as 0, and this is a Tuesday.
    EXPECT_EQ(moment.DayOfWeek(), 2);

    // The way forward is 1 day 2:02:03; taken backwards, each field carries the minus sign.
    const TimeSpan back = DateTime(2024, 12, 29, 22, 3, 6) - moment;
    EXPECT_EQ(std::tuple(back.Days(), back.Hours(), back.Minutes(), back.Seconds()),
              std::tuple(-1, -2, -2, -3));
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).ToString(), "9999-12-31 23:59:59");
}

TEST(DateTime, FollowsASimulatedCalendarAndItsZone) {
    // 8:00 in a zone 8 hours ahead is midnight UTC, 86,400 seconds after the epoch; the minute
    // added below makes 86,460, which reads as 8:01 local time.
    Calendar::Simulate(DateTime(1970, 1, 2, 8), TimeSpan(8, 0, 0));
    Calendar::Advance(TimeSpan(0, 1, 0));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(1970, 1, 2, 0, 1));
    EXPECT_EQ(DateTime::Now().ToUnixSeconds(), 86460);
    EXPECT_EQ(DateTime::FromUnixSeconds(86460), DateTime(1970, 1, 2, 8, 1));
}

}  // namespace
}  // namespace nv
