// Routines: coroutines that wait across frames and end with their owner.
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class Host : public Component {};

class RoutineTest : public EngineTest {
protected:
    // Made after the base fixture is constructed, and anew for each test, so a test may destroy
    // its host.
    Ref<Host> host = Node::Create("Host")->AddComponent<Host>();
};

// The counter is held by reference across frames and must outlive the routine. It goes up before
// each wait, so the first step happens on starting.
Routine Count(int& counter, int times) {
    for (int i = 0; i < times; ++i) {
        ++counter;
        co_await Wait::NextFrame();
    }
}

TEST_F(RoutineTest, RunsToItsFirstWaitWhenStarted) {
    int counter = 0;
    const RoutineHandle handle = host->StartCoroutine(Count(counter, 3));
    EXPECT_EQ(counter, 1);
    EXPECT_TRUE(handle.IsRunning());
    RunFrames(2);
    EXPECT_EQ(counter, 3);
    // After the third step the routine still waits once more; only this resume finds the loop over
    // and returns.
    RunFrames();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitsLastWholeFrames) {
    struct Case {
        float seconds;
        int frames;
    };
    // At 60 frames a second 0.2 s is 12 frames. A wait of 0 or of half a frame still costs one
    // whole frame.
    for (const Case c : {Case{0, 1}, Case{0.2f, 12}, Case{1, 60}, Case{1.0f / 120, 1}}) {
        bool done = false;
        // The lambda is handed over uncalled, because its captures are used after the wait and
        // must live as long as the routine.
        host->StartCoroutine([&, seconds = c.seconds]() -> Routine {
            co_await Wait::Seconds(seconds);
            done = true;
        });
        RunFrames(c.frames - 1);
        EXPECT_FALSE(done) << c.seconds;
        RunFrames();
        EXPECT_TRUE(done) << c.seconds;
    }
}

TEST_F(RoutineTest, UntilAsksOnceAFrameAndSkipsWhatAlreadyHolds) {
    int asked = 0;
    bool open = false, done = false;
    host->StartCoroutine([&]() -> Routine {
        co_await Wait::Until([] { return true; });
        co_await Wait::Until([&] {
            ++asked;
            return open;
        });
        done = true;
    });
    // The first condition already holds and costs no frame, so the second is asked at once. Three
    // more frames make four.
    EXPECT_EQ(asked, 1);
    RunFrames(3);
    EXPECT_EQ(asked, 4);
    open = true;
    RunFrames();
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, AwaitsAnotherRoutineToItsEnd) {
    std::vector<int> order;
    host->StartCoroutine([&]() -> Routine {
        order.push_back(1);
        co_await [](std::vector<int>& order) -> Routine {
            order.push_back(2);
            co_await Wait::Seconds(0.1f);
            order.push_back(3);
        }(order);
        order.push_back(4);
    });
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    RunSeconds(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4})) << "the caller goes on in the same frame";
}

TEST_F(RoutineTest, AFailureInsideANestedRoutineReachesTheCallerOrIsCounted) {
    bool caught = false, after = false;
    host->StartCoroutine([&]() -> Routine {
        try {
            // The fault comes a frame later, yet surfaces at this co_await and can be caught like
            // one from a plain call. It is then not counted.
            co_await []() -> Routine {
                co_await Wait::NextFrame();
                Fail("broken");
            }();
        } catch (const Fault&) {
            caught = true;
        }
        // Nothing catches this one, so it ends the outer routine too and is counted once.
        co_await []() -> Routine {
            co_await Wait::NextFrame();
            Fail("not caught");
        }();
        after = true;
    });
    RunFrames(3);
    EXPECT_TRUE(caught);
    EXPECT_FALSE(after);
    EXPECT_EQ(Faults::Count(), 1);
    EXPECT_EQ(Faults::Last(), "not caught");
    Faults::Reset();
}

TEST_F(RoutineTest, EndsWithItsOwnerAndFreesWhatItHolds) {
    // The routine's copy raises the count to 2. Back at 1, the routine and its captures have been
    // freed, not merely left waiting.
    const auto held = std::make_shared<int>(0);
    int resumed = 0;
    host->StartCoroutine([&, held]() -> Routine {
        for (;;) {
            co_await Wait::NextFrame();
            ++resumed;
        }
    });
    RunFrames();
    host->DestroyNode();
    RunFrames(3);
    EXPECT_EQ(resumed, 2) << "it still runs in the frame of the Destroy";
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutineTest, StopEndsItAtItsNextWaitAndFromInsideToo) {
    int counter = 0;
    RoutineHandle handle = host->StartCoroutine(Count(counter, 10));
    handle.Stop();
    RunFrames(2);
    EXPECT_EQ(counter, 1);
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();  // Harmless once it has ended.

    // Declared before the routine, which captures it by reference, because the handle exists only
    // once StartCoroutine returns. The opening wait keeps the routine from using it before then.
    RoutineHandle self;
    int steps = 0;
    self = host->StartCoroutine([&]() -> Routine {
        for (;;) {
            co_await Wait::NextFrame();
            ++steps;
            // Stopping itself does not cut the current stretch short: the second step still
            // counts, and the routine ends at the next wait.
            self.Stop();
            ++steps;
        }
    });
    RunFrames(3);
    EXPECT_EQ(steps, 2);

    host->StartCoroutine(Count(counter, 10));
    host->StopAllCoroutines();
    const int stopped = counter;
    RunFrames(2);
    EXPECT_EQ(counter, stopped);
}

TEST_F(RoutineTest, EndOfFrameWaitsResumeAfterDrawingInTheSameFrame) {
    std::vector<std::string> order;
    host->StartCoroutine([&]() -> Routine {
        co_await Wait::EndOfFrame();
        order.push_back("end");
    });
    GetEngine().RunFrame([&] { order.push_back("draw"); });
    EXPECT_EQ(order, (std::vector<std::string>{"draw", "end"}));
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnerAndStartAnother) {
    int later = 0;
    host->StartCoroutine([&]() -> Routine {
        co_await Wait::NextFrame();
        const Ref<Host> other = Node::Create("Other")->AddComponent<Host>();
        // The delay belongs to the other host, so it must still fire after this routine's owner
        // has gone.
        other->After(0.1f, [&] { ++later; });
        host->DestroyNode();
        co_await Wait::NextFrame();
        ADD_FAILURE() << "ran on after its owner was destroyed";
    });
    RunSeconds(0.5f);
    EXPECT_FALSE(host);
    EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace Tolva
