// Resumes waiting routines, in the order they were started.
#pragma once

#include "engine/scene/Node.h"

namespace Tolva {

class RoutineScheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAll(Component& owner);

    static void ResumeDue();
    static void ResumeEndOfFrame();
    // Frees the routines that have ended or were stopped.
    static void Sweep();

private:
    static void ResumeWhere(bool endOfFrame);
    static void Resume(RunningRoutine& routine);
};

}  // namespace Tolva
