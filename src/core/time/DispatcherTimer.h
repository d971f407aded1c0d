// Named interval timers that the frame step drives, on the monotonic clock. They never catch up.
#pragma once

#include <functional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"

namespace Tolva {

// Owned by whoever made it (std::optional or std::unique_ptr); it stops being driven when it is destroyed.
class DispatcherTimer final : public Object {
public:
    // Takes the place of any registered timer of the same name.
    explicit DispatcherTimer(std::string name);

    // The first tick comes one interval after the start.
    void Start();
    void Stop() { _Started = false; }
    void Dispose();
    void ExecuteTimer();

    std::string Name;
    TimeSpan Interval;
    std::function<void()> Tick;

private:
    bool _Started = false;
    TimeSpan _LastTicks;
};

namespace DispatcherTimerDriver {

void AddTimer(DispatcherTimer& timer);
void RemoveTimer(DispatcherTimer& timer);
void ClearAll();
// Handlers may add and remove timers: one removed does not fire any more, one added waits for the next frame.
void ExecuteTimers();

}  // namespace DispatcherTimerDriver
}  // namespace Tolva
