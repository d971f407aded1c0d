// Game time. Every frame is one fixed step, whatever the display does.
#pragma once

#include <cstdint>

namespace Tolva::Time {

constexpr int FramesPerSecond = 60;
constexpr float Step = 1.0f / FramesPerSecond;

// This frame's length in seconds: the step times the time scale.
float Delta();
// Seconds since the engine started, with and without the time scale.
double Now();
double UnscaledNow();
int64_t Frame();

float GetScale();
void SetScale(float scale);

// For the engine's loop.
void Advance();

}  // namespace Tolva::Time
