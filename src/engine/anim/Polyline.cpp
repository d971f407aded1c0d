/*
 * Stores the distance walked so far beside each point, then turns a share of the whole length into
 * a position by searching those distances. Smooth curves are first cut into short straight pieces,
 * so both kinds are walked in the same way.
 */
#include "engine/anim/Polyline.h"

#include <algorithm>

namespace Tolva {

Polyline::Polyline(std::vector<Vec2> points) : points_(std::move(points)), distances_{0} {
    for (size_t i = 1; i < points_.size(); ++i) {
        distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
    }
}

Polyline Polyline::CatmullRom(const std::vector<Vec2>& points) {
    constexpr int PiecesPerSpan = 10;
    const int last = static_cast<int>(points.size()) - 1;
    const auto point = [&](int i) { return points.at(std::clamp(i, 0, last)); };

    std::vector<Vec2> curve;
    for (int span = 0; span < last; ++span) {
        const Vec2 a = point(span - 1), b = point(span), c = point(span + 1), d = point(span + 2);
        for (int piece = 0; piece < PiecesPerSpan; ++piece) {
            const float t = static_cast<float>(piece) / PiecesPerSpan;
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    curve.push_back(point(last));
    return Polyline(std::move(curve));
}

Vec2 Polyline::At(float share) const {
    const float distance = std::max(share, 0.0f) * distances_.back();
    // Finds the first point strictly beyond the distance, so points that coincide are skipped and
    // the division below has no zero divisor. With distances 0, 3 and 7, a share of 0.5 is 3.5,
    // giving next 2 and within 0.125.
    const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    if (next >= points_.size()) return points_.back();
    const float within = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return glm::mix(points_[next - 1], points_[next], within);
}

}  // namespace Tolva
