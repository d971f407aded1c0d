// A line through points, walked at an even pace.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Tolva {

class Polyline {
public:
    // Needs at least one point.
    explicit Polyline(std::vector<Vec2> points);
    // Short straight pieces along the smooth curve through the points.
    static Polyline CatmullRom(const std::vector<Vec2>& points);

    // From 0 at the first point to 1 at the last.
    Vec2 At(float share) const;

private:
    std::vector<Vec2> points_;
    std::vector<float> distances_;
};

}  // namespace Tolva
