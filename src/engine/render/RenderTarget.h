// An image to draw into, kept as large as the screen, that can then be drawn itself.
#pragma once

#include "engine/base/Math.h"

namespace Tolva {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Binds it for drawing, made again when the size or the context has changed.
    void Bind(Vec2i size);
    unsigned GetTexture() const { return texture_; }
    Vec2i GetSize() const { return size_; }

private:
    void Release();

    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    Vec2i size_{0, 0};
    int generation_ = -1;
};

}  // namespace Tolva
