// Random numbers from the game's one source, and plane geometry.
#pragma once

#include "engine/base/Math.h"

namespace Tolva::Global {

// From 1 up to but not including `max`.
int GetRandomOneInt(int max);
inline int GetRandomIntOneMax(int max) {
    return GetRandomOneInt(max);
}
// Rounded to `Len` decimal places.
double GetRandomFloat(double minimum, double maximum, int Len);

// In degrees, from -180 to 180.
double GetAngle(double y, double x);
float GetTwoPointDistance(Vec2 start, Vec2 end);

}  // namespace Tolva::Global
