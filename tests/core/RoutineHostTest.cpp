// Routines with a result, and routines that take turns on a lock.
#include "core/ui/RoutineHost.h"
#include "engine/base/Log.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// A concrete component that markup can create by name; the same name heads the timeout message.
// The cases start routines through it, with or without a lock name, and read each outcome from the
// returned result or from the order of the journal.
class Host final : public RoutineHost {};
TOLVA_COMPONENT(Host);

class RoutineHostTest : public EngineTest {
protected:
    RoutineHostTest() : host(Make("<Host/>")->GetComponent<Host>()) {}

    // Notes its start, waits `seconds`, notes its end and yields `value`.
    std::function<Routine(RoutineResult<bool>&)> Job(std::string name, float seconds) {
        // The name and the wait are captured by value because the routine runs on after Job has
        // returned. Captures live in the function object, not in the coroutine, so whoever starts
        // it must keep the function until the routine ends.
        return [this, name, seconds](RoutineResult<bool>& result) -> Routine {
            journal.push_back(name + " starts");
            co_await Wait::Seconds(seconds);
            journal.push_back(name + " ends");
            result.SetValue(true);
        };
    }

    Ref<Host> host;
    std::vector<std::string> journal;
};

TEST_F(RoutineHostTest, ARoutinesValueOrFailureCanBeReadAfterwards) {
    const auto done = host->StartCoroutine<bool>(Job("job", 0.1f));
    RunSeconds(0.2f);
    EXPECT_TRUE(done->GetValue());
    const auto failed = host->StartCoroutine<bool>([](RoutineResult<bool>&) -> Routine {
        co_await Wait::NextFrame();
        // The exception does two things: it is kept in the result, where GetValue throws it again,
        // and it is counted as one fault.
        throw std::runtime_error("no answer");
    });
    RunFrames(2);
    EXPECT_THROW(failed->GetValue(), std::runtime_error);
    EXPECT_EQ(Faults::Count(), 1);
    Faults::Reset();
}

TEST_F(RoutineHostTest, RoutinesOnOneLockTakeTurnsInTheOrderTheyStarted) {
    // The arguments are the lock's name, the longest wait for it in seconds, and the job. "first"
    // holds "save" until 0.5 s and "second" then needs 0.1 s more, so both fit in the one second
    // run. "beside" has its own lock and doesn't wait.
    host->StartCoroutine<bool>("save", 5, Job("first", 0.5f));
    host->StartCoroutine<bool>("save", 5, Job("second", 0.1f));
    host->StartCoroutine<bool>("other", 5, Job("beside", 0.1f));
    RunSeconds(1);
    EXPECT_THAT(journal, testing::ElementsAre("first starts", "beside starts", "beside ends", "first ends",
                                              "second starts", "second ends"));
    // A lock nobody holds or waits for must leave no entry behind.
    EXPECT_TRUE(host->LockedCoroutineQueue.empty());
}

TEST_F(RoutineHostTest, AWaiterGivesUpAtOnceOrAfterItsTime) {
    std::vector<std::string> errors;
    Log::SetReceiver([&](std::string_view line, LogKind kind) {
        if (kind == LogKind::Error) errors.emplace_back(line);
    });
    // Holds the lock for 2 s, longer than the 1 s that is run, so neither waiter can get in.
    host->StartCoroutine<bool>("save", 5, Job("long", 2));
    // A wait of 0 gives up quietly with a false value, while a wait that runs out logs an error
    // and makes GetValue throw.
    const auto quiet = host->StartCoroutine<bool>("save", 0, Job("quiet", 0.1f));
    const auto patient = host->StartCoroutine<bool>("save", 0.5f, Job("patient", 0.1f));
    RunSeconds(1);
    EXPECT_THAT(journal, testing::ElementsAre("long starts"));
    EXPECT_FALSE(quiet->GetValue());
    EXPECT_THROW(patient->GetValue(), std::runtime_error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::StartsWith("Host: coroutine save bailing! due to timeout: 0.5"));
}

}  // namespace
}  // namespace Tolva
