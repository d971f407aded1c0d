// Actions for the main thread to run in the next frame, or after a delay.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Tolva {

class MainThreadQueue {
public:
    using Action = std::function<void()>;

    // With no delay, safe on any thread.
    void Add(Action action, float delay);
    // The immediate actions first, then the delayed ones that are due. No lock is held while one runs.
    void RunDue();

private:
    struct DelayedQueueItem {
        double time;
        Action action;
    };

    std::mutex mutex_;
    std::vector<Action> _actions;
    std::vector<DelayedQueueItem> _delayed;
    std::vector<Action> _currentActions;
};

}  // namespace Tolva
