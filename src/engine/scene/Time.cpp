/*
 * Counts fixed steps and sums the scaled time they make up. A new scale shows in Delta and Now
 * only from the next Advance.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Faults.h"
#include "engine/base/Shutdown.h"

namespace Tolva::Time {
namespace {

int64_t frame = 0;
double now = 0;
float delta = Step;
float timeScale = 1;
const ResetAtShutdown reset{frame, now, delta, timeScale};

}  // namespace

float Delta() {
    return delta;
}
double Now() {
    return now;
}
double UnscaledNow() {
    return static_cast<double>(frame) * Step;
}
int64_t Frame() {
    return frame;
}
float GetScale() {
    return timeScale;
}
void SetScale(float scale) {
    // std::max would return a NaN in first place unchanged, and `now` would then stay NaN.
    Require(!std::isnan(scale), "the time scale must be a number");
    timeScale = std::max(scale, 0.0f);
}

void Advance() {
    ++frame;
    delta = Step * timeScale;
    now += delta;
}

}  // namespace Tolva::Time
