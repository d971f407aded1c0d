#include "engine/widgets/TextImage.h"

#include <cmath>

namespace Tolva {
namespace {

using Vec3 = glm::vec3;

// Premultiplied colour layers, blended with "over".
struct Layer {
    Vec2i size;
    std::vector<Vec4> pixels;

    explicit Layer(Vec2i size) : size(size), pixels(static_cast<size_t>(size.x) * size.y, Vec4(0)) {}
    Vec4& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }

    // Adds coverage from a glyph whose pen lies at `pen` (pixels), coloured by `colorAt(row)`.
    template <class ColorAt>
    void Stamp(const Fonts::GlyphImage& glyph, Vec2i pen, ColorAt colorAt) {
        const Vec2i corner = pen - glyph.origin;
        for (int gy = 0; gy < glyph.size.y; ++gy) {
            const int y = corner.y + gy;
            if (y < 0 || y >= size.y) continue;
            const Vec4 color = colorAt(y);
            for (int gx = 0; gx < glyph.size.x; ++gx) {
                const int x = corner.x + gx;
                const uint8_t cover = glyph.coverage[static_cast<size_t>(gy) * glyph.size.x + gx];
                if (x < 0 || x >= size.x || cover == 0) continue;
                const Vec4 source = Vec4(Vec3(color) * color.a, color.a) * (cover / 255.0f);
                Vec4& target = At(x, y);
                target = source + target * (1 - source.a);
            }
        }
    }
};

uint32_t Pack(Vec4 c) {
    const auto byte = [](float v) { return static_cast<uint32_t>(glm::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

}  // namespace

TextImage TextImage::Draw(const TextLayout& layout, const TextStyle& style, const TextLook& look,
                          const std::vector<float>& offsets, Vec2 box, float scale) {
    const float reach = look.outline + std::max(std::abs(look.shadow.x), std::abs(look.shadow.y));
    const float margin = reach + style.fontSize * 0.3f;
    TextImage image;
    image.topLeft = Vec2(-margin);
    const Vec2 area = glm::max(box, layout.size) + 2 * margin;
    const Vec2i pixels = glm::clamp(Vec2i(glm::ceil(area * scale)), Vec2i(1), Vec2i(Bitmap::MaxSide));
    image.size = Vec2(pixels) / scale;

    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize * scale)));
    const int stroke = look.outline > 0 ? std::max(1, static_cast<int>(std::lround(look.outline * scale))) : 0;
    const Vec2i shadowShift(glm::round(Vec2(look.shadow.x, -look.shadow.y) * scale));
    const bool hasShadow = look.shadow != Vec2(0) && look.shadowColor.a > 0;

    const auto penOf = [&](const TextLayout::Glyph& glyph) {
        const float offset = glyph.line < std::ssize(offsets) ? offsets[static_cast<size_t>(glyph.line)] : 0;
        return Vec2i(glm::round((Vec2(offset, 0) + glyph.pen + Vec2(margin)) * scale));
    };
    const auto fillAt = [&](const TextLayout::Glyph& glyph) {
        const float lineTop = (glyph.line * layout.lineHeight + margin) * scale;
        const float lineSpan = std::max(1.0f, style.fontSize * (Fonts::Ascent() + Fonts::Descent()) * scale);
        const float top = lineTop + (layout.ascent - style.fontSize * Fonts::Ascent()) * scale;
        return [&, top, lineSpan, glyph](int y) {
            // A colour mark stands in for the label's colour and gradient.
            if (glyph.color) return *glyph.color;
            Color base = look.color;
            if (look.gradient) {
                const float t = glm::clamp((static_cast<float>(y) - top) / lineSpan, 0.0f, 1.0f);
                base *= glm::mix(look.gradient->first, look.gradient->second, t);
            }
            return base;
        };
    };

    Layer shadow(pixels), outline(pixels), fill(pixels);
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const Vec2i pen = penOf(glyph);
        if (stroke > 0) {
            const Fonts::GlyphImage& grown = Fonts::Rasterise(glyph.character, style.face, pixelSize, stroke);
            outline.Stamp(grown, pen, [&](int) { return look.outlineColor; });
            if (hasShadow) shadow.Stamp(grown, pen + shadowShift, [&](int) { return look.shadowColor; });
        }
        const Fonts::GlyphImage& shape = Fonts::Rasterise(glyph.character, style.face, pixelSize);
        fill.Stamp(shape, pen, fillAt(glyph));
        if (hasShadow && stroke == 0) shadow.Stamp(shape, pen + shadowShift, [&](int) { return look.shadowColor; });
    }

    image.pixels = Bitmap(pixels);
    for (size_t i = 0; i < image.pixels.pixels.size(); ++i) {
        Vec4 c = shadow.pixels[i];
        c = outline.pixels[i] + c * (1 - outline.pixels[i].a);
        c = fill.pixels[i] + c * (1 - fill.pixels[i].a);
        image.pixels.pixels[i] = Pack(c);
    }
    return image;
}

}  // namespace Tolva
