/*
 * The parts of the routine locks that need no template: the timeout text, giving up, and the frame
 * time added to a wait.
 */
#include "core/ui/RoutineHost.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Time.h"

namespace Tolva {

std::string RoutineHost::LockTimeoutText(const std::string& lockId, float waited) const {
    return fmt::format("{}: coroutine {} bailing! due to timeout: {}", TypeName(typeid(*this)), lockId, waited);
}

void RoutineHost::GiveUpWaiting(const std::string& lockId, float waited, const void* routine) {
    Log::Error(LockTimeoutText(lockId, waited));
    // An entry left behind would reach the front and block the routines queued after it.
    LeaveLock(lockId, routine);
}

float RoutineHost::FrameSeconds() {
    return Time::Delta();
}

}  // namespace Tolva
