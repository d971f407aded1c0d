// The main-thread queue and the named timers, which carry every periodic job of the game.
#include <optional>
#include <vector>

#include "core/time/DispatcherTimer.h"
#include "core/util/MainThreadQueue.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// Every test here works on a manual clock and moves it by Step or by hand, so the tick counts
// follow from the number of frames and not from the speed of the machine.
class TimersTest : public EngineTest {
protected:
    TimersTest() { Clock::UseManual({2030, 1, 7, 12, 0, 0}); }
    ~TimersTest() override {
        // The driver's timers are static and outlast the fixture. Handlers left there would hold
        // references to locals of a finished test.
        DispatcherTimerDriver::ClearAll();
        Clock::UseSystem();
    }

    // One frame of the entry component's step, without the rest of the game.
    void Step() {
        // Time moves first, so that the queue and the timers, run after it, both see the new frame
        // and find work that falls due in it.
        RunFrames();
        queue.RunDue();
        DispatcherTimerDriver::ExecuteTimers();
    }

    // This queue belongs to the fixture and runs only in Step, so an action added by a test waits
    // until the test steps.
    MainThreadQueue queue;
    std::vector<std::string> ran;
};

TEST_F(TimersTest, AFailingActionIsReportedAndTheNextStillRuns) {
    queue.Add([] { throw std::runtime_error("broken"); }, 0);
    queue.Add([this] { ran.push_back("second"); }, 0);
    Step();
    EXPECT_THAT(ran, testing::ElementsAre("second"));
    // The exception is caught inside the queue's run and counted as a fault. Since it is expected
    // here, the count is set back to zero afterwards.
    EXPECT_EQ(Faults::Count(), 1);
    Faults::Reset();
}

TEST_F(TimersTest, QueuedWorkRunsInTheNextStepAndDelayedWorkOnceWhenDue) {
    queue.Add([this] { ran.push_back("delayed"); }, 0.5f);
    queue.Add(
        [this] {
            ran.push_back("first");
            // This is added while the queue is being run. It has no delay but must wait for the
            // next step; otherwise an action that queues itself again could keep one frame going
            // forever.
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
    // 40 more frames are longer than the half second of the delay, so an action that was
    // rescheduled instead of removed would show up as a fourth entry.
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(ran.size(), 3u) << "a delayed action runs once";
}

TEST_F(TimersTest, ATimerTicksOncePerIntervalAndNeverCatchesUp) {
    DispatcherTimer timer("LifeTimer");
    timer.Interval = TimeSpan::FromSeconds(1);
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    timer.Start();
    // 150 frames at 60 a second are 2.5 seconds: a tick at about 1 and at about 2 seconds, and
    // none for Start itself or for the half interval left over.
    for (int i = 0; i < 150; ++i) Step();
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimersTest, SettingTheDeviceClockBackDoesNotSilenceATimer) {
    DispatcherTimer timer("MatchTimer");
    timer.Interval = TimeSpan::FromSeconds(1);
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    timer.Start();
    // The calendar goes back an hour while the monotonic time runs on. A timer measured against
    // the calendar would stay silent for that hour; this one must still tick twice in the 130
    // frames, about 2.2 seconds.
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
    // Timers are known to the driver by name, so this Start pushes out the first one although its
    // object is still alive. In the 70 frames, about 1.2 seconds, the new one fires at about 0.5
    // and 1 second.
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
    // The clearing timer is started first and both have the same interval, so both are due in the
    // same pass and the clearing one has its turn first.
    clearing.Start();
    later.Start();
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(laterTicks, 0) << "a timer removed earlier in the same pass does not fire";
}

TEST_F(TimersTest, TimersRemovedDuringAPassLeaveEveryOtherFiringInIt) {
    std::vector<std::string> fired;
    // The optionals let each timer be built in place with its own name inside the loop.
    std::optional<DispatcherTimer> timers[4];
    const char* names[]{"LifeTimer", "BuffTimer", "UITimer", "SceneTimer"};
    for (int i = 0; i < 4; ++i) {
        timers[i].emplace(names[i]);
        // No interval is set, so each timer fires in every pass. The name is copied into the
        // handler because the handler outlives the loop step.
        timers[i]->Tick = [&fired, name = std::string(names[i])] { fired.push_back(name); };
        timers[i]->Start();
    }
    // The second takes itself and the one before it away: the two after it keep their turn in this pass.
    timers[1]->Tick = [&] {
        fired.push_back("BuffTimer");
        // The pass stands at index 1 here. If the list closed up at once, UITimer and SceneTimer
        // would slide to 0 and 1, and a pass going on to index 2 would miss both. The expected
        // order below shows that neither is skipped.
        timers[0]->Dispose();
        timers[1]->Dispose();
    };
    Step();
    EXPECT_THAT(fired, testing::ElementsAre("LifeTimer", "BuffTimer", "UITimer", "SceneTimer"));
    fired.clear();
    Step();
    EXPECT_THAT(fired, testing::ElementsAre("UITimer", "SceneTimer"));
    EXPECT_EQ(Faults::Count(), 0) << "no index of the pass runs past the list";
}

TEST_F(TimersTest, ASlowHandlerIsLoggedWithTheDifferenceOfItsWholeMilliseconds) {
    struct Case {
        // Ticks are a hundred nanoseconds each, so 5'000 is half a millisecond.
        int64_t startTicks;  // Into the millisecond in which the handler starts.
        int64_t takesTicks;
        const char* logged;  // Empty for nothing.
    };
    // Start and end are each cut to whole milliseconds before they are subtracted, and 100 or more
    // is logged. From 0.5 to 100.1 ms counts as 100 although 99.6 ms passed, while 0.2 to 99.9 ms
    // counts as 99 and stays silent.
    const Case cases[]{
        {5'000, 996'000, "Used ticks=100"},    // From 0.5 ms to 100.1 ms.
        {9'000, 1'502'000, "Used ticks=151"},  // From 0.9 ms to 151.1 ms.
        {0, 999'999, ""},
        {2'000, 997'000, ""},  // From 0.2 ms to 99.9 ms.
    };
    std::vector<std::string> info;
    Log::SetReceiver([&](std::string_view line, LogKind kind) {
        if (kind == LogKind::Info && line.starts_with("DispatcherTimer.ExecuteTimer")) info.emplace_back(line);
    });
    DispatcherTimer timer("UITimer");
    // The handler holds this by reference, so each case sets its own duration. It moves the clock
    // itself, which makes it slow without any real waiting.
    int64_t takes = 0;
    timer.Tick = [&] { Clock::Advance(TimeSpan(takes)); };
    timer.Start();  // With no interval it fires in every pass.
    for (const Case& c : cases) {
        // The advance goes to the next millisecond boundary and then startTicks beyond it. With
        // 3'000 ticks into the current one and a start of 5'000, it is 10'000 - 3'000 + 5'000 =
        // 12'000.
        const int64_t into = Clock::Monotonic().Ticks() % TimeSpan::TicksPerMillisecond;
        Clock::Advance(TimeSpan(TimeSpan::TicksPerMillisecond - into + c.startTicks));
        takes = c.takesTicks;
        info.clear();
        // The driver is called directly, because a frame run by Step would move the clock away
        // from the start just set.
        DispatcherTimerDriver::ExecuteTimers();
        if (*c.logged) {
            EXPECT_THAT(info,
                        testing::ElementsAre(std::string("DispatcherTimer.ExecuteTimer, Name=UITimer, ") + c.logged))
                << c.startTicks;
        } else {
            EXPECT_THAT(info, testing::IsEmpty()) << c.startTicks;
        }
    }
    // The receiver refers to the local list of lines, so it has to go before the test returns.
    Log::SetReceiver({});
}

}  // namespace
}  // namespace Tolva
