/*
 * Runs coroutines on behalf of components, with one record for each in a shared list. Start runs a
 * routine at once up to its first wait, where await_suspend notes what is waited for and since
 * which frame. The resume passes walk the list and continue those whose wait is over. Stopping or
 * ending a routine only flags its record; Sweep later takes flagged records out and frees them.
 */
#include "engine/scene/RoutineScheduler.h"

#include <vector>

#include "engine/base/Faults.h"
#include "engine/scene/Time.h"

namespace Tolva {

struct RunningRoutine {
    const Component* owner;
    Routine body;
    // The coroutine that reached the latest wait, which may be nested inside `body`; resuming has
    // to go on from there.
    std::coroutine_handle<> innermost;
    Wait wait{};
    int64_t waitingSince = 0;
    bool ended = false;

    RunningRoutine(const Component& owner, Routine body) : owner(&owner), body(std::move(body)) {}
};

namespace {

// Steps are summed in binary fractions; without this a wait of twelve steps would often take thirteen.
constexpr double TimeTolerance = 1e-5;

std::vector<std::shared_ptr<RunningRoutine>> routines;

}  // namespace

Wait Wait::Seconds(float seconds) {
    Wait wait;
    wait.due_ = Time::Now() + seconds;
    return wait;
}

Wait Wait::RealSeconds(float seconds) {
    Wait wait;
    wait.kind_ = Kind::RealTime;
    wait.due_ = Time::UnscaledNow() + seconds;
    return wait;
}

Wait Wait::EndOfFrame() {
    Wait wait;
    wait.kind_ = Kind::EndOfFrame;
    return wait;
}

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait;
    wait.condition_ = std::move(condition);
    return wait;
}

void Wait::await_suspend(Routine::Handle routine) {
    RunningRoutine& running = *routine.promise().running;
    running.innermost = routine;
    running.wait = *this;
    running.waitingSince = Time::Frame();
}

bool RoutineHandle::IsRunning() const {
    const auto routine = routine_.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() {
    if (const auto routine = routine_.lock()) routine->ended = true;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.handle_) return {};
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    // Must precede Resume: the body may wait at once, and await_suspend writes through this
    // pointer.
    running->body.handle_.promise().running = running.get();
    running->innermost = running->body.handle_;
    owner.hasRoutines_ = true;
    routines.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

// A routine may be stopped from inside itself, so it is only marked here and freed by Sweep.
void RoutineScheduler::StopAll(Component& owner) {
    if (!std::exchange(owner.hasRoutines_, false)) return;
    for (const auto& routine : routines) {
        if (routine->owner == &owner) routine->ended = true;
    }
}

void RoutineScheduler::Resume(RunningRoutine& routine) {
    routine.innermost.resume();
    if (!routine.body.handle_.done()) return;
    routine.ended = true;
    Faults::Guard([&] { routine.body.await_resume(); });
}

void RoutineScheduler::ResumeWhere(bool endOfFrame) {
    // Routines started during the walk land past `count`, having already run up to their first
    // wait. Indexing is needed because their push_back may move the vector's storage.
    const size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        const Wait& wait = routine.wait;
        if (routine.ended || (wait.kind_ == Wait::Kind::EndOfFrame) != endOfFrame) continue;
        if (!endOfFrame) {
            const double now = wait.kind_ == Wait::Kind::RealTime ? Time::UnscaledNow() : Time::Now();
            // Such a wait lasts at least one frame: Seconds(0) begun in frame 10 is already due,
            // yet is passed over until frame 11.
            if (routine.waitingSince == Time::Frame() || now + TimeTolerance < wait.due_) continue;
        }
        bool ready = true;
        // A condition that faults ends its routine; one that gives false is asked again in a later
        // pass.
        if (wait.condition_ && !Faults::Guard([&] { ready = wait.condition_(); })) routine.ended = true;
        if (ready && !routine.ended) Resume(routine);
    }
}

void RoutineScheduler::ResumeDue() {
    ResumeWhere(false);
}
void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere(true);
}

void RoutineScheduler::Sweep() {
    // Freeing a routine runs its locals' destructors, which may start or stop others.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : routines) {
        if (routine->ended) ended.push_back(std::move(routine));
    }
    // Clears the nulls left by the moves before `ended` is destroyed, so destructors that start or
    // stop routines meet a list without them.
    std::erase(routines, nullptr);
}

}  // namespace Tolva
