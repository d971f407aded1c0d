/*
 * Draws random numbers from the game's source and measures angles and distances in the plane.
 */
#include "core/util/Numbers.h"

#include "engine/base/Random.h"

namespace Tolva::Global {

int GetRandomOneInt(int max) {
    return Random::Game().Range(1, max);
}

double GetRandomFloat(double minimum, double maximum, int Len) {
    return RoundHalfEven(minimum + (maximum - minimum) * Random::Game().Unit(), Len);
}

double GetAngle(double y, double x) {
    // The vertical part comes first, as in atan2: GetAngle(1, 0) is 90.
    return glm::degrees(std::atan2(y, x));
}
float GetTwoPointDistance(Vec2 start, Vec2 end) {
    return glm::distance(start, end);
}

}  // namespace Tolva::Global
