// One image as it lies on a texture page, and how it is drawn.
#pragma once

#include <memory>

#include "engine/render/ArtFile.h"
#include "engine/render/TexturePage.h"

namespace Tolva {

struct ImageFrame {
    std::shared_ptr<TexturePage> page;
    // Texture coordinates of the stored pixels; v grows downwards, as the rows are stored.
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    Vec2 size{0, 0};  // Natural, in UI units.
    Vec4 trim{0, 0, 0, 0};
    Vec4 slice{0, 0, 0, 0};

    bool IsSliced() const { return slice != Vec4(0); }

    static ImageFrame From(const ArtFile::Entry& entry, std::shared_ptr<TexturePage> page, Vec2i pageSize) {
        const Vec2 pixels(pageSize);
        return {std::move(page),
                Vec2(entry.position) / pixels,
                Vec2(entry.position + entry.pixels) / pixels,
                entry.size,
                entry.trim,
                entry.slice};
    }
};

}  // namespace Tolva
