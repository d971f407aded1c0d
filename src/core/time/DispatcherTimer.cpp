#include "core/time/DispatcherTimer.h"

#include <algorithm>
#include <vector>

#include "engine/base/CallCopy.h"
#include "engine/base/Clock.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"

namespace Tolva {
namespace {

// A handler that takes this long is logged.
constexpr int64_t SlowHandlerMilliseconds = 100;

// Removing only empties an entry, so that a pass in progress keeps its place.
std::vector<Ref<DispatcherTimer>> TimersList;

template <class Test>
void RemoveWhere(Test test) {
    for (Ref<DispatcherTimer>& timer : TimersList) {
        if (timer && test(*timer)) timer = nullptr;
    }
}

}  // namespace

DispatcherTimer::DispatcherTimer(std::string name) : Name(std::move(name)) {
    DispatcherTimerDriver::AddTimer(*this);
}

void DispatcherTimer::Start() {
    _Started = true;
    _LastTicks = Clock::Monotonic();
}

void DispatcherTimer::Dispose() {
    DispatcherTimerDriver::RemoveTimer(*this);
}

void DispatcherTimer::ExecuteTimer() {
    const TimeSpan now = Clock::Monotonic();
    if (!_Started || now - _LastTicks < Interval) return;
    _LastTicks = now;

    const std::string name = Name;  // The handler may destroy this timer.
    // The time taken is the difference of the two whole milliseconds, not the whole milliseconds of the difference.
    const auto milliseconds = [](TimeSpan time) { return time.Ticks() / TimeSpan::TicksPerMillisecond; };
    CallCopy(Tick);
    if (const int64_t used = milliseconds(Clock::Monotonic()) - milliseconds(now); used >= SlowHandlerMilliseconds) {
        Log::Info(fmt::format("DispatcherTimer.ExecuteTimer, Name={}, Used ticks={}", name, used));
    }
}

void DispatcherTimerDriver::AddTimer(DispatcherTimer& timer) {
    RemoveWhere([&](const DispatcherTimer& other) { return other.Name == timer.Name; });
    TimersList.emplace_back(timer);
}

void DispatcherTimerDriver::RemoveTimer(DispatcherTimer& timer) {
    RemoveWhere([&](const DispatcherTimer& other) { return &other == &timer; });
}

void DispatcherTimerDriver::ClearAll() {
    std::ranges::fill(TimersList, nullptr);
}

void DispatcherTimerDriver::ExecuteTimers() {
    const size_t count = TimersList.size();
    for (size_t i = 0; i < count; ++i) {
        if (DispatcherTimer* timer = TimersList[i].Get()) Faults::Guard([&] { timer->ExecuteTimer(); });
    }
    std::erase_if(TimersList, [](const Ref<DispatcherTimer>& timer) { return !timer; });
}

}  // namespace Tolva
