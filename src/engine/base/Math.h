// The few geometric types of a flat game. y points up; angles are degrees, counter-clockwise.
#pragma once

#include <cmath>

#include <glm/glm.hpp>

namespace Tolva {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec4 = glm::vec4;
using Color = glm::vec4;  // Red, green, blue and alpha from 0 to 1, not premultiplied.

inline const Color White{1, 1, 1, 1};
inline const Color Black{0, 0, 0, 1};

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    // Touching edges do not overlap.
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    Rect Union(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
};

// A 2D affine map: where the two unit axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float c = std::cos(glm::radians(degrees));
        const float s = std::sin(glm::radians(degrees));
        return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }

    // The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::FromCenter(Point(rect.Center()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
    }

    // A collapsed map has no inverse; everything then goes to the origin.
    Affine Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
        Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
};

// Rounds to `decimals` places, halves to the even digit.
inline double RoundHalfEven(double value, int decimals = 0) {
    const double factor = std::pow(10.0, decimals);
    return std::nearbyint(value * factor) / factor;
}

}  // namespace Tolva
