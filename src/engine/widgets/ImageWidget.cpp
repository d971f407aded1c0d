/*
 * Draws an image frame as a grid of textured pieces. Paint fits the rectangle, lets one Axis per
 * direction cut the image at its nine-slice borders and map the cuts to drawn positions, then
 * flips each piece and trims it to the filled part. Straight fills intersect two rectangles; a
 * partial radial fill clips a fan of triangles against each piece. Texture coordinates are
 * interpolated within a piece after trimming, so a fill uncovers the image instead of squeezing
 * it.
 */
#include "engine/widgets/ImageWidget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/DrawOrder.h"
#include "engine/render/ImageFrame.h"
#include "engine/render/Painter.h"
#include "engine/templates/Attributes.h"

namespace Tolva {
namespace {

// A piece of the image: where it is drawn (local units) and which texture coordinates lie at its corners.
struct Piece {
    Rect drawn;
    Vec2 uvAtMin;  // At drawn.min (lower left).
    Vec2 uvAtMax;

    Vec2 UvAt(Vec2 p) const {
        // The floor keeps a piece without width or height from dividing by zero.
        const Vec2 share = (p - drawn.min) / glm::max(drawn.Size(), Vec2(1e-6f));
        return uvAtMin + (uvAtMax - uvAtMin) * share;
    }
};

// One axis of the image: natural units are mapped to drawn ones, keeping nine-slice borders at their size.
struct Axis {
    float natural;               // The natural length.
    float drawn;                 // The drawn length.
    float start, end;            // Slice borders at either end, natural units.
    float storedFrom, storedTo;  // The stored pixels, natural units.

    // Borders keep their size and the middle takes the rest: with natural 100, borders of 20 and
    // drawn 200, u = 50 maps to 20 + 30 * 160 / 60 = 100. When the drawn length is less than both
    // borders, `keep` shrinks them alike and the middle falls to nothing: drawn 20 gives keep 0.5.
    float Map(float u) const {
        if (start + end <= 0) return u * drawn / natural;
        const float keep = std::min(1.0f, drawn / (start + end));
        if (u <= start) return u * keep;
        if (u >= natural - end) return drawn - (natural - u) * keep;
        const float middle = natural - start - end;
        return start * keep + (u - start) * (drawn - (start + end) * keep) / std::max(middle, 1e-6f);
    }

    // The natural places where pieces meet, from the first stored unit to the last.
    std::vector<float> Cuts() const {
        std::vector<float> cuts{storedFrom};
        for (const float cut : {start, natural - end}) {
            // Borders outside the stored pixels, or right at their ends, add no cut. An image of
            // 100 stored whole with borders of 20 is cut at 0, 20, 80 and 100; without borders
            // only the two ends remain and the axis has one piece.
            if (cut > storedFrom && cut < storedTo) cuts.push_back(cut);
        }
        cuts.push_back(storedTo);
        std::ranges::sort(cuts);
        return cuts;
    }
};

// Convex polygon clipping against an upright rectangle.
std::vector<Vec2> ClipToRect(std::vector<Vec2> polygon, const Rect& rect) {
    // Each pass cuts by one edge, in the order left, bottom, right, top, and hands its result to
    // the next. A polygon wholly outside an edge becomes empty and ends the loop.
    for (int edge = 0; edge < 4 && !polygon.empty(); ++edge) {
        const int axis = edge % 2;
        const bool isMin = edge < 2;
        const float bound = isMin ? rect.min[axis] : rect.max[axis];
        const auto inside = [&](Vec2 p) { return isMin ? p[axis] >= bound : p[axis] <= bound; };
        std::vector<Vec2> kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i];
            const Vec2 b = polygon[(i + 1) % polygon.size()];
            if (inside(a)) kept.push_back(a);
            // The edge is crossed only when one end is inside and the other is not, so the two
            // coordinates differ and the divisor is not zero.
            if (inside(a) != inside(b)) kept.push_back(a + (b - a) * ((bound - a[axis]) / (b[axis] - a[axis])));
        }
        polygon = std::move(kept);
    }
    return polygon;
}

// The angle clockwise from straight up, in 0..360.
float ClockAngle(Vec2 v) {
    // With x passed first, atan2 measures from the y axis towards positive x: up is 0, right is
    // 90, and left comes out as -90 and becomes 270.
    const float degrees = glm::degrees(std::atan2(v.x, v.y));
    return degrees < 0 ? degrees + 360 : degrees;
}

// The part of the rectangle swept clockwise from the top by `share` of a turn, as triangles around its centre.
std::vector<std::array<Vec2, 3>> RadialFan(const Rect& rect, float share) {
    const Vec2 c = rect.Center();
    // The rim runs clockwise through corners and edge middles, with the top middle at both ends so
    // that the last stretch closes the turn.
    const std::array<Vec2, 9> rim{Vec2(c.x, rect.max.y), rect.max, Vec2(rect.max.x, c.y), Vec2(rect.max.x, rect.min.y),
                                  Vec2(c.x, rect.min.y), rect.min, Vec2(rect.min.x, c.y), Vec2(rect.min.x, rect.max.y),
                                  Vec2(c.x, rect.max.y)};
    const float limit = share * 360;
    std::vector<std::array<Vec2, 3>> fan;
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        // The top middle is both 0 and 360 degrees, so its angle is set by position in the list;
        // ClockAngle would give 0 for the end as well.
        const float from = i == 0 ? 0 : ClockAngle(rim[i] - c);
        const float to = i + 2 == rim.size() ? 360 : ClockAngle(rim[i + 1] - c);
        if (from >= limit) break;
        // In a square, a share of 0.3 is 108 degrees: the stretches ending at 45 and 90 are taken
        // whole, and the one from 90 to 135 is cut at the ray.
        if (to <= limit) {
            fan.push_back({c, rim[i], rim[i + 1]});
            continue;
        }
        // The ray at the limit meets this stretch of the rim.
        const Vec2 ray(std::sin(glm::radians(limit)), std::cos(glm::radians(limit)));
        const Vec2 along = rim[i + 1] - rim[i];
        const float cross = ray.x * along.y - ray.y * along.x;
        const Vec2 offset = rim[i] - c;
        // Solves for the point offset + along * t that is parallel to the ray, where their cross
        // product is zero. The clamp holds rounding errors to this stretch.
        const float t = cross == 0 ? 0 : (offset.x * ray.y - offset.y * ray.x) / cross;
        fan.push_back({c, rim[i], rim[i] + along * glm::clamp(t, 0.0f, 1.0f)});
        break;
    }
    return fan;
}

}  // namespace

void ImageWidget::MakePixelPerfect() {
    if (!fit_) SetSize(GetNaturalSize());
}

void ImageWidget::Paint(Painter& painter, const PlacedNode& placed, const ImageFrame& frame) const {
    // The sizes are divisors further down, so an empty frame has to leave here.
    if (!frame.page || frame.size.x <= 0 || frame.size.y <= 0 || fill_ <= 0) return;
    Rect rect = GetLocalRect();
    if (fit_) {
        // The smaller ratio keeps the whole image inside: a 200 by 100 frame in a 100 by 100
        // rectangle is scaled by 0.5 and drawn 100 by 50 around the centre.
        const Vec2 scaled = frame.size * std::min(rect.Size().x / frame.size.x, rect.Size().y / frame.size.y);
        rect = Rect::FromCenter(rect.Center(), scaled);
    }
    if (rect.IsEmpty()) return;

    const Vec2 n = frame.size;
    // Slice and trim are both read as left, top, right, bottom, but slice is in natural units and
    // trim is a share of the size. The y axis starts at the bottom, so it takes w first and y
    // last.
    const Axis x{n.x, rect.Size().x, frame.slice.x, frame.slice.z, frame.trim.x * n.x, n.x - frame.trim.z * n.x};
    const Axis y{n.y, rect.Size().y, frame.slice.w, frame.slice.y, frame.trim.w * n.y, n.y - frame.trim.y * n.y};
    const std::vector<float> xs = x.Cuts();
    const std::vector<float> ys = y.Cuts();
    // Stored rows run from the top, so v falls as y rises.
    const auto u = [&](float at) {
        return frame.uvMin.x + (frame.uvMax.x - frame.uvMin.x) * (at - x.storedFrom) / (x.storedTo - x.storedFrom);
    };
    const auto v = [&](float at) {
        return frame.uvMax.y - (frame.uvMax.y - frame.uvMin.y) * (at - y.storedFrom) / (y.storedTo - y.storedFrom);
    };

    Rect fillRect = rect;
    const Vec2 size = rect.Size();
    switch (fillFrom_) {
    case FillFrom::Left: fillRect.max.x = rect.min.x + size.x * fill_; break;
    case FillFrom::Right: fillRect.min.x = rect.max.x - size.x * fill_; break;
    case FillFrom::Bottom: fillRect.max.y = rect.min.y + size.y * fill_; break;
    case FillFrom::Top: fillRect.min.y = rect.max.y - size.y * fill_; break;
    case FillFrom::Radial: break;
    }
    // A full radial fill needs no fan and goes the plain way, where fillRect is still the whole
    // rectangle.
    const bool radial = fillFrom_ == FillFrom::Radial && fill_ < 1;
    const auto fan = radial ? RadialFan(rect, fill_) : std::vector<std::array<Vec2, 3>>{};

    const PaintStyle style = StyleFor(placed);
    const auto emit = [&](const std::vector<Vec2>& polygon, const Piece& piece) {
        // Two triangles of the polygon's fan go into each quad. Five points give 0, 1, 2, 3 and
        // then 0, 3, 4, 4, where the repeated corner makes the second half empty.
        for (size_t i = 1; i + 1 < polygon.size(); i += 2) {
            const Vec2 a = polygon[0], b = polygon[i], c = polygon[i + 1];
            const Vec2 d = i + 2 < polygon.size() ? polygon[i + 2] : c;
            painter.Quad(*frame.page,
                         {placed.world.Point(a), placed.world.Point(b), placed.world.Point(c), placed.world.Point(d)},
                         {piece.UvAt(a), piece.UvAt(b), piece.UvAt(c), piece.UvAt(d)}, style);
        }
    };

    for (size_t row = 0; row + 1 < ys.size(); ++row) {
        for (size_t column = 0; column + 1 < xs.size(); ++column) {
            Piece piece{{rect.min + Vec2(x.Map(xs[column]), y.Map(ys[row])),
                         rect.min + Vec2(x.Map(xs[column + 1]), y.Map(ys[row + 1]))},
                        {u(xs[column]), v(ys[row])},
                        {u(xs[column + 1]), v(ys[row + 1])}};
            if (flipX_) {
                // Mirrors about the rectangle's middle: in 0..100 a piece at 0..20 moves to
                // 80..100. The fill is cut afterwards, so fillFrom names the edge as drawn,
                // whatever the flip.
                piece.drawn = {{rect.min.x + rect.max.x - piece.drawn.max.x, piece.drawn.min.y},
                               {rect.min.x + rect.max.x - piece.drawn.min.x, piece.drawn.max.y}};
                std::swap(piece.uvAtMin.x, piece.uvAtMax.x);
            }
            if (flipY_) {
                piece.drawn = {{piece.drawn.min.x, rect.min.y + rect.max.y - piece.drawn.max.y},
                               {piece.drawn.max.x, rect.min.y + rect.max.y - piece.drawn.min.y}};
                std::swap(piece.uvAtMin.y, piece.uvAtMax.y);
            }
            if (piece.drawn.IsEmpty()) continue;
            if (!radial) {
                const Rect shown = piece.drawn.Intersection(fillRect);
                if (shown.IsEmpty()) continue;
                emit({shown.min, {shown.max.x, shown.min.y}, shown.max, {shown.min.x, shown.max.y}}, piece);
                continue;
            }
            for (const auto& triangle : fan) {
                // A triangle may span several pieces, and the coordinates of one hold only inside
                // it, so each piece draws just its own share of the triangle.
                const std::vector<Vec2> polygon = ClipToRect({triangle.begin(), triangle.end()}, piece.drawn);
                if (polygon.size() >= 3) emit(polygon, piece);
            }
        }
    }
}

void ImageWidget::Configure(const Attributes& attributes) {
    Widget::Configure(attributes);
    attributes.Read("fill", fill_);
    // Read writes the field directly, past the clamp in SetFillAmount.
    fill_ = glm::clamp(fill_, 0.0f, 1.0f);
    // The names stand in the order of FillFrom's values.
    attributes.Read("fillFrom", fillFrom_, {"Left", "Right", "Bottom", "Top", "Radial"});
    attributes.Read("flipX", flipX_);
    attributes.Read("flipY", flipY_);
    attributes.Read("fit", fit_);
}

void ImageWidget::CopyStateFrom(const Component& original) {
    Widget::CopyStateFrom(original);
    // The cast is unchecked: `original` must be an ImageWidget.
    const auto& image = static_cast<const ImageWidget&>(original);
    fill_ = image.fill_;
    fillFrom_ = image.fillFrom_;
    flipX_ = image.flipX_;
    flipY_ = image.flipY_;
    fit_ = image.fit_;
}

}  // namespace Tolva
