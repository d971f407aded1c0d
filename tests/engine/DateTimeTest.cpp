// Calendar times in 100 ns ticks from year 1, and the injectable clocks.
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {
namespace {

TEST(DateTimeTest, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime().Ticks(), 0);
    // 719162 days lie between year 1 and 1970, at 864000000000 ticks a day.
    EXPECT_EQ(DateTime::Epoch().Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::Epoch());
    const DateTime leap(2024, 2, 29, 23, 59, 59);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.Hour(), 23);
    EXPECT_EQ(leap.Second(), 59);
    // Days of the week count from Sunday as 0.
    EXPECT_EQ(leap.DayOfWeek(), 4);  // A Thursday.
    // The last second of a leap day: one more has to carry through minute, hour, day and month.
    EXPECT_EQ(leap.AddSeconds(1), DateTime(2024, 3, 1));
    EXPECT_EQ(leap.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29)) << "a day the month lacks becomes its last";
    EXPECT_EQ(DateTime(2024, 12, 15).AddMonths(2), DateTime(2025, 2, 15));
    EXPECT_EQ((DateTime(2030, 1, 8) - DateTime(2030, 1, 7, 12)).TotalHours(), 12);
}

TEST(DateTimeTest, ImpossibleDatesAndSpansThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), Fault);
    EXPECT_THROW(DateTime(2023, 13, 1), Fault);
    EXPECT_THROW(DateTime(0, 1, 1), Fault);
    EXPECT_THROW(DateTime(2023, 1, 1, 24), Fault);
    // A single number is taken as ticks, and there is none before 0.
    EXPECT_THROW(DateTime(-1), Fault);
    // The calendar ends with year 9999 and begins with year 1; a step past either end throws and
    // does not wrap round.
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), Fault);
    EXPECT_THROW(DateTime().AddSeconds(-1), Fault);
    // Neither this nor NaN fits a 64-bit tick count. Converting such a double to an integer is
    // undefined in C++, so it has to be caught before the conversion.
    EXPECT_THROW(TimeSpan::FromDays(1e300), Fault);
    EXPECT_THROW(TimeSpan::FromDays(std::nan("")), Fault);
}

TEST(DateTimeTest, ParsesTheFormsRecordsAndTheDriverUse) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    const DateTime noon(2030, 1, 7, 12);
    // With slashes and the year last, the month comes first: "01/07/2030" is the seventh of
    // January. That is why "13/01/2030" is among the refused ones below.
    for (const Case& c :
         {Case{"2030-01-07", DateTime(2030, 1, 7)}, Case{"2030/1/7", DateTime(2030, 1, 7)},
          Case{"01/07/2030 12:00:00", noon}, Case{"2030-01-07T12:00:00", noon}, Case{"2030-01-07T12:00Z", noon},
          Case{"2030-01-07 12:00:00.5", noon.AddSeconds(0.5)}, Case{" 2030-01-07 12:00 ", noon}}) {
        const std::optional<DateTime> parsed = DateTime::TryParse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
    // A time needs at least hours and minutes, and an offset two digits for its hour and a
    // possible value. The last text is well formed, but taking its one-hour offset away would land
    // before year 1.
    for (const char* bad : {"", "2030-02-30", "2030-01", "13/01/2030", "2030-01-07 25:00", "2030-01-07 12:00 x",
                            "yesterday", "2030-01-07 12:00:00.-5", "2030-01-07 12", "2030-01-07T12:00+9",
                            "2030-01-07T12:00+25:00", "0001-01-01T00:00+01:00"}) {
        EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
    }
    // Parse throws where TryParse returns nothing.
    EXPECT_THROW(DateTime::Parse("nonsense"), Fault);
}

TEST(DateTimeTest, WritesItsFormsAndReadsThemBack) {
    const DateTime time = DateTime(2030, 3, 4, 5, 6, 7).AddSeconds(0.089);
    // The 89 ms are dropped unless the form asks for them with fff, so reading the text back below
    // gives the whole second.
    EXPECT_EQ(time.ToString(), "2030-03-04 05:06:07");
    EXPECT_EQ(time.ToString(DateTime::InvariantForm), "03/04/2030 05:06:07");
    EXPECT_EQ(time.ToString("yyyyMMdd HH:mm:ss.fff"), "20300304 05:06:07.089");
    EXPECT_EQ(time.ToString("M/d"), "3/4");
    EXPECT_EQ(DateTime::Parse(time.ToString(DateTime::InvariantForm)), DateTime(2030, 3, 4, 5, 6, 7));
}

TEST(DateTimeTest, SpansSplitIntoPartsAndRoundToTicks) {
    const TimeSpan span = TimeSpan::FromHours(49.5) + TimeSpan::FromMilliseconds(1);
    // 49.5 hours are two days, one hour and thirty minutes. The getters give these parts, not
    // totals.
    EXPECT_EQ(span.Days(), 2);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 30);
    EXPECT_EQ(span.Milliseconds(), 1);
    // 0.1 has no exact double, so the product is rounded to the nearest tick, in the same way on
    // both sides of zero.
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.1).Ticks(), -1'000'000);
    // About 3.15e16 ticks, more than 2^53, beyond which a double can no longer hold each whole
    // number.
    EXPECT_EQ(TimeSpan::FromDays(36500).Ticks(), 36500 * TimeSpan::TicksPerDay) << "long spans stay exact";
}

TEST(DateTimeTest, AManualClockMovesOnlyWhenTold) {
    Clock::UseManual(DateTime(2030, 1, 7, 12));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2030, 1, 7, 12));
    EXPECT_EQ(Clock::LocalNow(), Clock::UtcNow()) << "a manual clock has no time zone";
    // Advance moves both clocks: noon becomes 12:01:30, and the monotonic clock, which started
    // from 0, reads 90 s.
    Clock::Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2030, 1, 7, 12, 1, 30));
    EXPECT_EQ(Clock::Monotonic(), TimeSpan::FromSeconds(90));
    // Stands for a player changing the device's date: the calendar goes back a day while measured
    // time stays.
    Clock::MoveCalendar(-TimeSpan::FromDays(1));
    EXPECT_EQ(Clock::UtcNow().Day(), 6);
    EXPECT_EQ(Clock::Monotonic(), TimeSpan::FromSeconds(90)) << "setting the date does not move the monotonic clock";
    // The clock is shared by the whole program, so a manual one left in place would reach later
    // tests.
    Clock::UseSystem();
    EXPECT_GT(Clock::UtcNow().Year(), 2020);
    const TimeSpan before = Clock::Monotonic();
    // Real time gives no exact value to expect; what can be checked is that it does not run
    // backwards.
    EXPECT_GE(Clock::Monotonic(), before);
}

}  // namespace
}  // namespace Tolva
