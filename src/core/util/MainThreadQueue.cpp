/*
 * Collects actions under a lock and runs them outside it, in batches taken by RunDue.
 */
#include "core/util/MainThreadQueue.h"

#include "engine/base/Faults.h"
#include "engine/scene/Time.h"

namespace Tolva {

void MainThreadQueue::Add(Action action, float delay) {
    const std::scoped_lock lock(mutex_);
    if (delay == 0) {
        _actions.push_back(std::move(action));
    } else {
        _delayed.push_back({Time::Now() + delay, std::move(action)});
    }
}

void MainThreadQueue::RunDue() {
    {
        const std::scoped_lock lock(mutex_);
        // After the swap, an action that calls Add while running fills _actions for the next
        // RunDue, not the batch being walked.
        _currentActions.swap(_actions);
        const auto isDue = [](const DelayedQueueItem& item) { return item.time <= Time::Now(); };
        for (DelayedQueueItem& item : _delayed) {
            if (isDue(item)) _currentActions.push_back(std::move(item.action));
        }
        std::erase_if(_delayed, isDue);
    }
    for (const Action& action : _currentActions) Faults::Guard(action);
    // The next swap hands this vector back as _actions, so it must be empty or old actions would
    // run again.
    _currentActions.clear();
}

}  // namespace Tolva
