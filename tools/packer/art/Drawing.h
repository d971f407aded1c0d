// Reads an SVG source as its drawings: one for a plain file, one for each symbol of a sheet.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

namespace Tolva {

struct Drawing {
    std::string name;
    std::string svg;  // Plain SVG that stands alone and holds only what this drawing uses.
    Vec2 size{0, 0};  // In UI units.
    Vec2i pixels{0, 0};
    Vec4 slice{0, 0, 0, 0};
    // Drawings of one group share atlas pages with no other group, so that a page is uploaded only when its group is
    // shown.
    std::string pageGroup;

    bool operator==(const Drawing&) const = default;
};

std::vector<Drawing> ReadDrawings(const std::filesystem::path& file, std::string_view edition);

Bitmap Rasterise(const Drawing& drawing);

// Between a Bitmap's byte order and Cairo's.
inline uint32_t SwapRedAndBlue(uint32_t pixel) {
    return (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
}

}  // namespace Tolva
