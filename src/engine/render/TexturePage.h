// Pixels on their way to the GPU: kept packed until first drawn, then decoded and uploaded once for each context.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

namespace Tolva {

class TexturePage {
public:
    TexturePage() = default;
    // Gives the packed form again, for a page that let go of it after its upload.
    using Reread = std::function<std::string()>;

    // `packed` is Bitmap::Pack's form; `name` is for messages. With `reread`, the packed form is dropped once
    // uploaded, and read again only when a new context needs the page.
    TexturePage(Vec2i size, std::string packed, std::string name, Reread reread = {});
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
    // The art is drawn for a screen this many pixels high.
    static constexpr int ArtScreenHeight = 1920;
    // How often pages from files are halved on their upload, for the screen's size: a screen half as high as the
    // art's or less would skip texels of the full pages, and hold them all the same.
    static int DetailHalvings();

    // Whether the packed form is in memory.
    bool HoldsPacked() const { return !packed_.empty(); }

private:
    Vec2i size_{0, 0};
    std::string packed_;
    std::optional<Bitmap> pixels_;
    std::string name_;
    Reread reread_;
    unsigned texture_ = 0;
    int generation_ = -1;
    int halvings_ = 0;
    bool stale_ = true;
};

}  // namespace Tolva
