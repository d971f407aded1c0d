// Pixels on their way to the GPU: kept packed until first drawn, then decoded and uploaded once for each context.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

namespace Tolva {

class TexturePage {
public:
    TexturePage() = default;
    // `packed` is Bitmap::Pack's form; `name` is for messages.
    TexturePage(Vec2i size, std::string packed, std::string name);
    explicit TexturePage(Bitmap pixels);
    ~TexturePage();
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    Vec2i GetSize() const { return size_; }
    const std::string& GetName() const { return name_; }
    // Replaces the pixels; the next draw uploads them.
    void SetPixels(Bitmap pixels);

    // For the renderer: the GL texture in the current context, uploaded on first use. Throws on damaged pixels.
    unsigned Bind();

private:
    Vec2i size_{0, 0};
    std::string packed_;
    std::optional<Bitmap> pixels_;
    std::string name_;
    unsigned texture_ = 0;
    int generation_ = -1;
    bool stale_ = true;
};

}  // namespace Tolva
