// The points of a quadratic curve, for things that fly along one.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Tolva {

// `segments` points after the start, the last at `end`.
inline std::vector<Vec2> SampleQuadratic(Vec2 start, Vec2 control, Vec2 end, int segments) {
    std::vector<Vec2> points;
    for (int i = 1; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        points.push_back((1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * end);
    }
    return points;
}

}  // namespace Tolva
