/*
 * Answers time queries from the system clocks plus adjustable offsets, or from the stored ticks
 * alone when manual. Advance shifts both readings and MoveCalendar just the calendar, in either
 * mode.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace Tolva::Clock {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

std::atomic<bool> manual;
// The whole reading of a manual clock, and an offset to the system's otherwise.
std::atomic<int64_t> calendarTicks;
std::atomic<int64_t> monotonicTicks;

template <class Source>
int64_t SystemTicks() {
    return std::chrono::duration_cast<Ticks>(Source::now().time_since_epoch()).count();
}

int64_t TicksSinceLaunch() {
    // Set on the first call, so the count starts at the first reading.
    static const int64_t launch = SystemTicks<std::chrono::steady_clock>();
    return SystemTicks<std::chrono::steady_clock>() - launch;
}

}  // namespace

DateTime UtcNow() {
    if (manual) return DateTime(calendarTicks);
    return DateTime::Epoch() + TimeSpan(SystemTicks<std::chrono::system_clock>() + calendarTicks);
}

DateTime LocalNow() {
    if (manual) return UtcNow();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Only the zone's offset comes from the system's local time, for instance 32400 seconds at
    // +09:00. Adding it to UtcNow keeps any shift made by MoveCalendar.
    return UtcNow().AddSeconds(local.tm_gmtoff);
}

TimeSpan Monotonic() {
    return TimeSpan(monotonicTicks + (manual ? 0 : TicksSinceLaunch()));
}

void UseManual(DateTime start) {
    calendarTicks = start.Ticks();
    monotonicTicks = 0;
    manual = true;
}

void UseSystem() {
    manual = false;
    calendarTicks = 0;
    monotonicTicks = 0;
}

bool IsManual() {
    return manual;
}

void Advance(TimeSpan span) {
    // On the system clock the span stays as an offset until UseSystem or UseManual sets the ticks
    // anew.
    calendarTicks += span.Ticks();
    monotonicTicks += span.Ticks();
}

void MoveCalendar(TimeSpan span) {
    calendarTicks += span.Ticks();
}

}  // namespace Tolva::Clock
