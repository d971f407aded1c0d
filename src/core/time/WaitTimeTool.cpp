/*
 * Runs delayed callbacks and routines on one shared component, whose node is made at the first
 * use.
 */
#include "core/time/WaitTimeTool.h"

#include "engine/scene/Node.h"

namespace Tolva {
namespace {

class TaskBehaviour final : public Component {};

Component& Host() {
    static Ref<TaskBehaviour> mTask;
    // The reference tests empty before the first call and once the host is gone; either way a new
    // host is made.
    if (!mTask) mTask = Node::Create("[#WaitTimeTool]")->AddComponent<TaskBehaviour>();
    return *mTask;
}

Routine RunThen(Routine routine, std::function<void()> onComplete) {
    co_await routine;
    // Reached only when the routine ends without throwing.
    if (onComplete) onComplete();
}

}  // namespace

RoutineHandle WaitTimeTool::WaitTime(float time, std::function<void()> callback) {
    return Host().After(time, std::move(callback));
}

void WaitTimeTool::CancelWait(RoutineHandle& handle) {
    // The caller's handle is emptied before the stop, so a second cancel finds an empty handle.
    std::exchange(handle, {}).Stop();
}

RoutineHandle StaticCoroutine::DoCoroutine(Routine routine, std::function<void()> onComplete) {
    return Host().StartCoroutine(RunThen(std::move(routine), std::move(onComplete)));
}

void StaticCoroutine::StopCoroutineFunction(RoutineHandle handle) {
    handle.Stop();
}

}  // namespace Tolva
