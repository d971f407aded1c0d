// The texts of countdowns, durations on the game clock, month boundaries and the small numeric helpers.
#include <set>

#include "core/time/Dates.h"
#include "core/time/GameClock.h"
#include "core/time/TimeTexts.h"
#include "core/util/Numbers.h"
#include "engine/base/Clock.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// Tests that set a manual clock use this fixture; those that read no clock are plain TEST cases.
class TimeHelpersTest : public EngineTest {
protected:
    // The clock is shared by the whole process, so without this a later test would still run at
    // the fixed time of this one.
    ~TimeHelpersTest() override { Clock::UseSystem(); }
};

TEST(TimeTextTest, CountdownsShowTheirTwoLargestUnits) {
    const std::pair<TimeSpan, std::string> cases[]{
        {TimeSpan::FromHours(26), "01D:02H"},
        {TimeSpan::FromSeconds(59), "00M:59S"},
        {TimeSpan::FromMinutes(605), "10H:05M"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(Global::GetTimeStr(span), text);
    EXPECT_EQ(Global::SecondToTimeSpan(59), "00:59");
    EXPECT_EQ(Global::SecondToTimeSpan(3600), "00:00") << "whole hours are dropped";
    EXPECT_EQ(Global::PrintTime({2030, 1, 7, 12, 3, 4}), "2030/01/07 12:03:04:0000");
}

TEST_F(TimeHelpersTest, DurationsAndMonthsFollowTheGameClock) {
    Clock::UseManual({2030, 12, 20, 12, 0, 0});
    const DateTime now = Global::GetCurUTCTime();
    // 150 of 100 seconds have passed, which would be 1.5, so the share is held at 1; 50 of 100
    // seconds gives 0.5.
    EXPECT_EQ(Global::BuildTimeComplete(100, now - TimeSpan::FromSeconds(150)), 1);
    EXPECT_FLOAT_EQ(Global::BuildTimeComplete(100, now - TimeSpan::FromSeconds(50)), 0.5f);
    // December is chosen because the step to the next month must also raise the year. The time of
    // day must drop from 12:00 to midnight, not be carried over.
    const DateTime next = Global::GetNextMonthFirstData();
    EXPECT_EQ(next.Year(), 2031);
    EXPECT_EQ(next.Month(), 1);
    EXPECT_EQ(next.Day(), 1);
    EXPECT_EQ(next.TimeOfDay().Ticks(), 0);
}

TEST(NetTimeTest, OnlyAnRfc1123DateIsRead) {
    DateTime date;
    ASSERT_TRUE(Global::GMTStrParse("Mon, 07 Jan 2030 12:03:04 GMT", date));
    EXPECT_EQ(date, DateTime(2030, 1, 7, 12, 3, 4));
    // Each text breaks one part of the accepted form. 7 January 2030 is a Monday, so the line with
    // Tue is well formed and is refused only because name and date disagree.
    const char* refused[]{
        "Xyz, 07 Jan 2030 12:03:04 GMT",  // no day's name
        "07, 07 Jan 2030 12:03:04 GMT",
        "Mon 07 Jan 2030 12:03:04 GMT",   // no comma after it
        "Tue, 07 Jan 2030 12:03:04 GMT",  // the name of another day
        "Mon, 07 Foo 2030 12:03:04 GMT", "Mon, 07 Jan 2030 12:03:04 UTC",
    };
    for (const char* text : refused) EXPECT_FALSE(Global::GMTStrParse(text, date)) << text;
}

TEST_F(TimeHelpersTest, RandomAndDistanceHelpers) {
    // The upper bound is left out and the range starts at 1, so a bound of 2 leaves 1 as the sole
    // result.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Global::GetRandomOneInt(2), 1);
    EXPECT_FLOAT_EQ(Global::GetTwoPointDistance({0, 0}, {3, 4}), 5);
    std::set<int> seen;
    // 50 even draws from 1 to 99 give about 39 different values, so 30 leaves room for chance. A
    // generator seeded anew from the time at each call would repeat itself and fall far below.
    for (int i = 0; i < 50; ++i) seen.insert(Global::GetRandomOneInt(100));
    EXPECT_GT(seen.size(), 30u) << "one generator, seeded once: close calls do not repeat";
}

}  // namespace
}  // namespace Tolva
