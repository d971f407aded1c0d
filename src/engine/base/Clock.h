// The one calendar clock and the one monotonic clock. Both follow the system until made manual. Safe on any thread.
#pragma once

#include "engine/base/DateTime.h"

namespace Tolva::Clock {

DateTime UtcNow();
// In the device's time zone; a manual clock has none.
DateTime LocalNow();
// Time since an arbitrary start. Never runs backwards.
TimeSpan Monotonic();

// Stops both clocks, the calendar at `start`; from now on only Advance moves them.
void UseManual(DateTime start);
void UseSystem();
bool IsManual();

void Advance(TimeSpan span);
// Moves the calendar alone, as when the device's date is set. Works on the system clock too.
void MoveCalendar(TimeSpan span);

}  // namespace Tolva::Clock
