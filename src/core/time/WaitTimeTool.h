// Running something later on a host that lives as long as the game. The work outlives its caller, so it must hold
// what it touches by Ref (or WhileAlive); what should end with a component belongs in Component::After.
#pragma once

#include <functional>

#include "engine/scene/Routine.h"

namespace Tolva {

namespace WaitTimeTool {

RoutineHandle WaitTime(float time, std::function<void()> callback);
void CancelWait(RoutineHandle& handle);

}  // namespace WaitTimeTool

namespace StaticCoroutine {

RoutineHandle DoCoroutine(Routine routine, std::function<void()> onComplete = {});
void StopCoroutineFunction(RoutineHandle handle);

}  // namespace StaticCoroutine
}  // namespace Tolva
