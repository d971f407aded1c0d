// The one sprite batcher: gathers textured quads and draws each run that shares a texture in one call.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Tolva {

class TexturePage;
struct Material;
struct PlacedNode;

// How a quad is coloured and cut. Rectangles are in world space.
struct PaintStyle {
    Color tint{1, 1, 1, 1};  // Not premultiplied.
    bool additive = false;
    float grey = 0;
    float dissolve = 0;  // 0 whole, 1 gone.
    std::optional<Rect> clip;
    Vec2 softness{0, 0};  // Over which the clip's edges fade, inside them.
};

// A widget's look: its colour, its material's "_Clip" and "_Area", and the clip of the panels around it.
PaintStyle StyleOf(Color color, const Material& material, const PlacedNode& placed);

class Painter {
public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Corners in world space and their texture coordinates, in the order lower left, lower right, upper right, upper
    // left. A triangle repeats its last corner.
    void Quad(TexturePage& page, const std::array<Vec2, 4>& world, const std::array<Vec2, 4>& uv,
              const PaintStyle& style);

    // Target pixels for each local unit of a node placed so, for drawing text sharply.
    float PixelsPerUnit(const Affine& world) const;

    // For the renderer.
    void Begin(const Affine& worldToPixels, Vec2i target);
    void Flush();
    int DrawCalls() const { return drawCalls_; }
    // The name of each draw call's page since the reset, in order; the texts of one frame are kept, not the pages.
    std::vector<std::string> DrawnPages() const;
    void ResetDrawCalls() { drawCalls_ = 0; }

private:
    struct Vertex {
        float position[2];
        float uv[2];
        uint8_t color[4];
        float clip[4];
        float effect[4];
    };

    void MakeBuffers();

    std::vector<Vertex> vertices_;
    Affine toPixels_;
    Vec2i target_{1, 1};
    TexturePage* page_ = nullptr;
    bool effects_ = false;  // Of the current run.
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    int generation_ = -1;
    int drawCalls_ = 0;
    std::vector<std::string> drawnPages_;  // Reused: the first drawCalls_ are this frame's.
};

}  // namespace Tolva
