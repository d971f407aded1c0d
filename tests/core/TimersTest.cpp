// The main-thread queue and the named timers, which carry every periodic job of the game.
#include <vector>

#include "core/time/DispatcherTimer.h"
#include "core/util/MainThreadQueue.h"
#include "engine/base/Clock.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class TimersTest : public EngineTest {
protected:
    TimersTest() { Clock::UseManual({2030, 1, 7, 12, 0, 0}); }
    ~TimersTest() override {
        DispatcherTimerDriver::ClearAll();
        Clock::UseSystem();
    }

    // One frame of the entry component's step, without the rest of the game.
    void Step() {
        RunFrames();
        queue.RunDue();
        DispatcherTimerDriver::ExecuteTimers();
    }

    MainThreadQueue queue;
    std::vector<std::string> ran;
};

TEST_F(TimersTest, AFailingActionIsReportedAndTheNextStillRuns) {
    queue.Add([] { throw std::runtime_error("broken"); }, 0);
    queue.Add([this] { ran.push_back("second"); }, 0);
    Step();
    EXPECT_THAT(ran, testing::ElementsAre("second"));
    EXPECT_EQ(Faults::Count(), 1);
    Faults::Reset();
}

TEST_F(TimersTest, QueuedWorkRunsInTheNextStepAndDelayedWorkOnceWhenDue) {
    queue.Add([this] { ran.push_back("delayed"); }, 0.5f);
    queue.Add(
        [this] {
            ran.push_back("first");
            queue.Add([this] { ran.push_back("queued from inside"); }, 0);
        },
        0);
    Step();
    EXPECT_THAT(ran, testing::ElementsAre("first"));
    Step();
    EXPECT_THAT(ran, testing::ElementsAre("first", "queued from inside"));
    while (ran.size() < 3 && Time::Frame() < 60) Step();
    EXPECT_EQ(ran.back(), "delayed");
    EXPECT_EQ(Time::Frame(), 30) << "queued at time 0, so due in the first frame at half a second";
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(ran.size(), 3u) << "a delayed action runs once";
}

TEST_F(TimersTest, ATimerTicksOncePerIntervalAndNeverCatchesUp) {
    DispatcherTimer timer("LifeTimer");
    timer.Interval = TimeSpan::FromSeconds(1);
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    timer.Start();
    for (int i = 0; i < 150; ++i) Step();
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimersTest, SettingTheDeviceClockBackDoesNotSilenceATimer) {
    DispatcherTimer timer("MatchTimer");
    timer.Interval = TimeSpan::FromSeconds(1);
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    timer.Start();
    Clock::MoveCalendar(TimeSpan::FromSeconds(-3600));
    for (int i = 0; i < 130; ++i) Step();
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimersTest, ANewTimerOfTheSameNameTakesThePlaceOfTheOld) {
    int oldTicks = 0, newTicks = 0;
    DispatcherTimer first("UITimer");
    first.Interval = TimeSpan::FromMilliseconds(500);
    first.Tick = [&] { ++oldTicks; };
    first.Start();
    DispatcherTimer second("UITimer");
    second.Interval = TimeSpan::FromMilliseconds(500);
    second.Tick = [&] { ++newTicks; };
    second.Start();
    for (int i = 0; i < 70; ++i) Step();
    EXPECT_EQ(oldTicks, 0);
    EXPECT_EQ(newTicks, 2);
}

TEST_F(TimersTest, AHandlerMayRemoveEveryTimerDuringThePass) {
    int laterTicks = 0;
    DispatcherTimer clearing("BuffTimer");
    clearing.Interval = TimeSpan::FromMilliseconds(100);
    clearing.Tick = [] { DispatcherTimerDriver::ClearAll(); };
    DispatcherTimer later("SceneTimer");
    later.Interval = TimeSpan::FromMilliseconds(100);
    later.Tick = [&] { ++laterTicks; };
    clearing.Start();
    later.Start();
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(laterTicks, 0) << "a timer removed earlier in the same pass does not fire";
}

}  // namespace
}  // namespace Tolva
