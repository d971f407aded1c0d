/*
 * Turns a finished text layout into bitmaps that a caller can place in the text's own space. Draw
 * first settles a scale that the font size and width limits allow, then works through the picture
 * in strips from the top. For each strip it stamps every glyph within reach into up to three
 * buffers (shadow, outline, fill) and merges them in that order, bottom to top. All colours stay
 * premultiplied until they are packed into bytes.
 */
#include "engine/widgets/TextImage.h"

#include <algorithm>
#include <cmath>

namespace Tolva {
namespace {

using Vec3 = glm::vec3;

// Coverage of one colour, as the outline and the shadow have.
struct Coverage {
    Vec2i size;
    std::vector<uint8_t> values;

    explicit Coverage(Vec2i size) : size(size), values(static_cast<size_t>(size.x) * size.y, 0) {}

    // Keeps the larger coverage instead of adding, so where neighbouring glyphs overlap the
    // outline or shadow gets no darker seam. Both loops start and stop at the buffer's edges: with
    // corner.y at -3, the first glyph row read is 3.
    void Stamp(const Fonts::GlyphImage& glyph, Vec2i pen) {
        const Vec2i corner = pen - glyph.origin;
        for (int gy = std::max(0, -corner.y); gy < glyph.size.y && corner.y + gy < size.y; ++gy) {
            for (int gx = std::max(0, -corner.x); gx < glyph.size.x && corner.x + gx < size.x; ++gx) {
                uint8_t& target = values[static_cast<size_t>(corner.y + gy) * size.x + corner.x + gx];
                target = std::max(target, glyph.coverage[static_cast<size_t>(gy) * glyph.size.x + gx]);
            }
        }
    }
};

// Premultiplied colour, blended with "over".
struct Layer {
    Vec2i size;
    std::vector<Vec4> pixels;

    explicit Layer(Vec2i size) : size(size), pixels(static_cast<size_t>(size.x) * size.y, Vec4(0)) {}

    // Adds a glyph whose pen lies at `pen` (pixels), coloured by `colorAt(row)`.
    template <class ColorAt>
    void Stamp(const Fonts::GlyphImage& glyph, Vec2i pen, ColorAt colorAt) {
        const Vec2i corner = pen - glyph.origin;
        for (int gy = std::max(0, -corner.y); gy < glyph.size.y && corner.y + gy < size.y; ++gy) {
            // The colour may change from row to row but not along one, so it is asked for once a
            // row.
            const Vec4 color = colorAt(corner.y + gy);
            const Vec4 premultiplied(Vec3(color) * color.a, color.a);
            for (int gx = std::max(0, -corner.x); gx < glyph.size.x && corner.x + gx < size.x; ++gx) {
                const uint8_t cover = glyph.coverage[static_cast<size_t>(gy) * glyph.size.x + gx];
                if (cover == 0) continue;
                const Vec4 source = premultiplied * (cover / 255.0f);
                Vec4& target = pixels[static_cast<size_t>(corner.y + gy) * size.x + corner.x + gx];
                // source is already scaled by coverage, so its alpha tells how much of the earlier
                // pixel is hidden.
                target = source + target * (1 - source.a);
            }
        }
    }
};

// Red goes into the lowest byte and alpha into the highest; values outside 0 to 1 are clamped
// first.
uint32_t Pack(Vec4 c) {
    const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(glm::clamp(v, 0.0f, 1.0f) * 255)); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

Vec4 Over(Vec4 top, Vec4 bottom) {
    return top + bottom * (1 - top.a);
}

Vec4 Premultiplied(Color color, uint8_t cover) {
    // Coverage thins the colour's own alpha: alpha 0.5 at coverage 51 gives 0.1.
    const float alpha = color.a * static_cast<float>(cover) / 255.0f;
    return {Vec3(color) * alpha, alpha};
}

}  // namespace

TextImage TextImage::Draw(const TextLayout& layout, const TextStyle& style, const TextLook& look,
                          const std::vector<float>& offsets, Vec2 box, float scale) {
    const float reach = look.outline + std::max(std::abs(look.shadow.x), std::abs(look.shadow.y));
    // Room on each side for the outline and shadow, plus some for glyphs that reach outside their
    // line box.
    const float margin = reach + style.fontSize * 0.3f;
    const Vec2 area = glm::max(box, layout.size) + 2 * margin;
    // Font size 40 at scale 20 would need 800 pixels, so the scale drops to 512 / 40 = 12.8. The
    // divisor is kept at 1 or more, so a font size of 0 does no harm here.
    scale = std::min({scale, MaxFontPixels / std::max(style.fontSize, 1.0f), (Bitmap::MaxSide - 1) / area.x});
    const Vec2i pixels = glm::clamp(Vec2i(glm::ceil(area * scale)), Vec2i(1), Vec2i(Bitmap::MaxSide, 1 << 20));

    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize * scale)));
    // A thin outline at a small scale still gets one pixel instead of rounding away.
    const int stroke = look.outline > 0 ? std::max(1, static_cast<int>(std::lround(look.outline * scale))) : 0;
    // The shadow offset has y up while pixel rows run down, hence the sign.
    const Vec2i shadowShift(glm::round(Vec2(look.shadow.x, -look.shadow.y) * scale));
    const bool hasShadow = look.shadow != Vec2(0) && look.shadowColor.a > 0;
    // How far a glyph's pixels reach from its pen, up or down, at most.
    const int glyphReach = 2 * pixelSize + stroke + std::abs(shadowShift.y);

    const auto penOf = [&](const TextLayout::Glyph& glyph) {
        // A line without an entry in offsets starts at the text's left.
        const float offset = glyph.line < std::ssize(offsets) ? offsets[static_cast<size_t>(glyph.line)] : 0;
        return Vec2i(glm::round((Vec2(offset, 0) + glyph.pen + Vec2(margin)) * scale));
    };
    const auto fillFor = [&](const TextLayout::Glyph& glyph, int stripTop) {
        const float lineTop = (glyph.line * layout.lineHeight + margin) * scale;
        const float lineSpan = std::max(1.0f, style.fontSize * (Fonts::Ascent() + Fonts::Descent()) * scale);
        // Counted in rows of the current strip, from the top of the font's ascent. Taking stripTop
        // off lets a gradient run on unbroken when its line crosses into the next strip.
        const float top = lineTop + (layout.ascent - style.fontSize * Fonts::Ascent()) * scale - stripTop;
        return [&, top, lineSpan, glyph](int y) {
            // A colour mark stands in for the label's colour and gradient.
            if (glyph.color) return *glyph.color;
            Color base = look.color;
            if (look.gradient) {
                const float t = glm::clamp((static_cast<float>(y) - top) / lineSpan, 0.0f, 1.0f);
                // The gradient multiplies the label's colour, so a white label shows the gradient
                // as given.
                base *= glm::mix(look.gradient->first, look.gradient->second, t);
            }
            return base;
        };
    };

    TextImage image;
    for (int stripTop = 0; stripTop < pixels.y; stripTop += StripPixels) {
        const Vec2i size{pixels.x, std::min(StripPixels, pixels.y - stripTop)};
        // A buffer that is not needed has no pixels; the same conditions guard each later use of
        // it.
        Coverage shadow(hasShadow ? size : Vec2i(0)), outline(stroke > 0 ? size : Vec2i(0));
        Layer fill(size);
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            const Vec2i pen = penOf(glyph) - Vec2i(0, stripTop);
            // A glyph across a strip border passes this test for both strips, and each stamps its
            // own part.
            if (pen.y + glyphReach < 0 || pen.y - glyphReach >= size.y) continue;
            if (stroke > 0) {
                const Fonts::GlyphImage& grown = Fonts::Rasterise(glyph.character, glyph.face, pixelSize, stroke);
                outline.Stamp(grown, pen);
                // With an outline, the shadow is cast by the grown glyph, so it matches the
                // outlined shape; the plain shape casts it only when there is no stroke.
                if (hasShadow) shadow.Stamp(grown, pen + shadowShift);
            }
            const Fonts::GlyphImage& shape = Fonts::Rasterise(glyph.character, glyph.face, pixelSize);
            fill.Stamp(shape, pen, fillFor(glyph, stripTop));
            if (hasShadow && stroke == 0) shadow.Stamp(shape, pen + shadowShift);
        }

        // The picture begins one margin above and left of the text. At scale 2 the second strip
        // starts 1024 / 2 = 512 units further down.
        Strip strip{Bitmap(size), Vec2(-margin, -margin + static_cast<float>(stripTop) / scale), Vec2(size) / scale};
        for (size_t i = 0; i < strip.pixels.pixels.size(); ++i) {
            Vec4 c = hasShadow ? Premultiplied(look.shadowColor, shadow.values[i]) : Vec4(0);
            if (stroke > 0) c = Over(Premultiplied(look.outlineColor, outline.values[i]), c);
            strip.pixels.pixels[i] = Pack(Over(fill.pixels[i], c));
        }
        image.strips.push_back(std::move(strip));
    }
    return image;
}

}  // namespace Tolva
