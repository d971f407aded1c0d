/*
 * Collects textured quads and draws them in as few GL calls as their order allows. Begin sets the
 * transform and target, Quad culls and appends vertices, and Flush draws the run collected so far.
 * A run ends when the page or the shader variant changes or the buffer is full, so the last one
 * waits for a Flush of its own. A GL context must be current throughout.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/base/Faults.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/GlContext.h"
#include "engine/render/Material.h"
#include "engine/render/Shaders.h"
#include "engine/render/TexturePage.h"

namespace Tolva {
namespace {

// Sixteen-bit indices reach this many quads in one call.
constexpr size_t MaxQuads = 16384;
// In pixels, far outside the target, so that a clip of this size cuts nothing.
constexpr float NoClip = 1e7f;

// Clamps, then rounds to the nearest: 0.5 gives 128, and 1.3 gives 255.
uint8_t Byte(float unit) {
    return static_cast<uint8_t>(std::lround(glm::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

PaintStyle StyleOf(Color color, const Material& material, const PlacedNode& placed) {
    PaintStyle style{
        .tint = color * Color(1, 1, 1, placed.alpha), .clip = placed.clip, .softness = placed.clipSoftness};
    if (const auto dissolve = material.values.find("_Clip"); dissolve != material.values.end()) {
        style.dissolve = dissolve->second.x;
    }
    if (const auto area = material.values.find("_Area"); area != material.values.end()) {
        // The vector holds the minimum corner in x and y and the maximum in z and w. It can only
        // narrow the panel's clip.
        const Rect rect{{area->second.x, area->second.y}, {area->second.z, area->second.w}};
        style.clip = style.clip ? style.clip->Intersection(rect) : rect;
    }
    return style;
}

Painter::Painter() {
    // Quad flushes before this capacity is passed, so collecting does not reallocate.
    vertices_.reserve(MaxQuads * 4);
}

Painter::~Painter() = default;

void Painter::MakeBuffers() {
    generation_ = GlContext::Generation();
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    std::vector<uint16_t> indices;
    indices.reserve(MaxQuads * 6);
    for (size_t quad = 0; quad < MaxQuads; ++quad) {
        const auto first = static_cast<uint16_t>(quad * 4);
        // Two triangles share the diagonal from corner 0 to 2, so corners must come in order round
        // the quad. Quad 2 gives 8, 9, 10, 8, 10, 11, and the last quad ends at 65535, the highest
        // sixteen-bit index.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(first + corner));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
}

// The longer of the node's two axes in pixels: at 108 pixels per world unit, a scale of 2 by 3
// gives 324.
float Painter::PixelsPerUnit(const Affine& world) const {
    return std::max(glm::length(toPixels_.Vector(world.xAxis)), glm::length(toPixels_.Vector(world.yAxis)));
}

void Painter::Begin(const Affine& worldToPixels, Vec2i target) {
    // Buffers belong to the context they were made in, so a new generation needs new ones.
    if (generation_ != GlContext::Generation()) MakeBuffers();
    toPixels_ = worldToPixels;
    target_ = target;
    vertices_.clear();
    // With no page set, the first quad always starts a run. The count of draw calls is not reset
    // here.
    page_ = nullptr;
}

void Painter::Quad(TexturePage& page, const std::array<Vec2, 4>& world, const std::array<Vec2, 4>& uv,
                   const PaintStyle& style) {
    if (style.tint.a <= 0 || style.dissolve >= 1) return;
    std::array<Vec2, 4> pixels;
    // Starts inside out, so that the first corner sets both ends.
    Rect bounds{Vec2(NoClip), Vec2(-NoClip)};
    for (int i = 0; i < 4; ++i) {
        pixels[i] = toPixels_.Point(world[i]);
        bounds = {glm::min(bounds.min, pixels[i]), glm::max(bounds.max, pixels[i])};
    }
    // What lies wholly off the target or outside its clip would only be discarded, pixel by pixel.
    Rect visible{{0, 0}, Vec2(target_)};
    if (style.clip) visible = visible.Intersection(toPixels_.Bounds(*style.clip));
    if (!bounds.Overlaps(visible)) return;
    // A hard clip alone does not need the effects variant; softness counts only together with a
    // clip.
    const bool effects = style.grey > 0 || style.dissolve > 0 || (style.clip && style.softness != Vec2(0));
    // Flush draws with the old page and variant, so both may change only after it.
    if (&page != page_ || effects != effects_ || vertices_.size() + 4 > MaxQuads * 4) {
        // A run that cannot be drawn is reported; this quad starts the next one all the same.
        Faults::Guard([&] { Flush(); });
        page_ = &page;
        effects_ = effects;
    }
    Vec4 clip(-NoClip, -NoClip, NoClip, NoClip);
    Vec2 softness(0, 0);
    if (style.clip) {
        const Rect pixels = toPixels_.Bounds(*style.clip);
        clip = Vec4(pixels.min, pixels.max);
        softness = glm::abs(toPixels_.Vector(style.softness));
    }
    const float alpha = style.tint.a;
    // Colours are premultiplied: full red at alpha 0.5 is stored as 128 with alpha 128. Additive
    // quads store alpha 0, which under premultiplied blending leaves the background whole and adds
    // the colour to it.
    const uint8_t color[4] = {Byte(style.tint.r * alpha), Byte(style.tint.g * alpha), Byte(style.tint.b * alpha),
                              style.additive ? uint8_t{0} : Byte(alpha)};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = pixels[i];
        // Clip and effects travel with each vertex, not as uniforms, so quads with different clips
        // can share one draw call.
        vertices_.push_back({{p.x, p.y},
                             {uv[i].x, uv[i].y},
                             {color[0], color[1], color[2], color[3]},
                             {clip.x, clip.y, clip.z, clip.w},
                             {softness.x, softness.y, style.dissolve, style.grey}});
    }
}

std::vector<std::string> Painter::DrawnPages() const {
    // The list may hold names left from earlier use; only the first drawCalls_ are current.
    return {drawnPages_.begin(), drawnPages_.begin() + drawCalls_};
}

void Painter::Flush() {
    if (vertices_.empty() || !page_) return;
    const WidgetProgram& program = Shaders::Widget(effects_);
    glUseProgram(program.program);
    glUniform2f(program.screen, static_cast<float>(target_.x), static_cast<float>(target_.y));
    glUniform1i(program.image, 0);
    glActiveTexture(GL_TEXTURE0);
    try {
        page_->Bind();
    } catch (...) {
        // Drops the run whose page failed, or its quads would be drawn with the next page.
        vertices_.clear();
        throw;
    }

    // Must be bound before the attributes are set, as their offsets refer to the buffer bound at
    // that moment.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto attribute = [](unsigned place, int count, unsigned type, bool normalised, size_t offset) {
        glEnableVertexAttribArray(place);
        glVertexAttribPointer(place, count, type, normalised ? GL_TRUE : GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(PositionAttribute, 2, GL_FLOAT, false, offsetof(Vertex, position));
    attribute(UvAttribute, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    // Normalised, so that a byte of 255 reaches the shader as 1.
    attribute(ColorAttribute, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    attribute(ClipAttribute, 4, GL_FLOAT, false, offsetof(Vertex, clip));
    attribute(EffectAttribute, 4, GL_FLOAT, false, offsetof(Vertex, effect));

    // Four vertices make six indices: ten quads are 40 vertices and 60 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    // Assigned into the strings of earlier frames, so that a warm frame allocates nothing.
    if (drawnPages_.size() <= static_cast<size_t>(drawCalls_)) drawnPages_.emplace_back();
    drawnPages_[static_cast<size_t>(drawCalls_)].assign(page_->GetName());
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace Tolva
