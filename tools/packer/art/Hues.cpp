/*
 * Finds the tones of a hue, either by name in a fixed table or by deriving them from a "#rrggbb"
 * colour. Derived hues get a name that can serve in an id.
 */
#include "tools/packer/art/Hues.h"

#include <charconv>

#include <fmt/format.h>
#include <glm/glm.hpp>

namespace Tolva {
namespace {

// Each row is name, light, mid, dark, line, in the order of Hue's members. Names are matched
// exactly, including case.
const Hue Palette[] = {
    {"red", "#ffb0b4", "#f8455b", "#c01c3e", "#8f1430"},    {"orange", "#ffdc8a", "#ff9a26", "#e06a10", "#a3480c"},
    {"yellow", "#fff7b0", "#ffd21f", "#eb9a05", "#b86a00"}, {"gold", "#fff0a8", "#f9b92c", "#d07f14", "#8f5412"},
    {"lime", "#f0ffb0", "#aee23c", "#6cae1e", "#467a14"},   {"green", "#c8f78a", "#5fca2e", "#2c9022", "#1d681a"},
    {"forest", "#8fdc8a", "#35a052", "#1c7040", "#124d2e"}, {"teal", "#b5fbea", "#2cc9b4", "#12908f", "#0b6268"},
    {"sky", "#e6f8ff", "#8ad4ff", "#4aa4ea", "#2a72b8"},    {"blue", "#b4ecff", "#2fa8f5", "#1666c6", "#134697"},
    {"navy", "#7f9be6", "#3a4f9f", "#25336f", "#161f4d"},   {"purple", "#ecc4ff", "#ad5cf0", "#7230bd", "#4e1c8c"},
    {"pink", "#ffe0ee", "#ff8cbe", "#e5548f", "#a82c64"},   {"cream", "#fffefa", "#fff1d4", "#f5d6a0", "#bd8540"},
    {"sand", "#fff0c8", "#f3d08f", "#d9a85c", "#9c6c2c"},   {"wood", "#f7d09a", "#d9964e", "#ad682c", "#703f16"},
    {"brown", "#cf9a6c", "#96592f", "#6b3a1c", "#452210"},  {"skin", "#fff3e6", "#ffd9b8", "#f3b48c", "#b56f4c"},
    {"tan", "#f8d3a8", "#dfa370", "#bd7a4a", "#7d4726"},    {"white", "#ffffff", "#f8faff", "#d3dcef", "#7f8db3"},
    {"steel", "#ffffff", "#c9d4e6", "#8c9cba", "#46557a"},  {"stone", "#e2e0e4", "#a9a6b2", "#7a7688", "#4c485c"},
    {"grey", "#e8eaee", "#aeb4c0", "#838a9a", "#565c6c"},   {"ice", "#ffffff", "#c4ecff", "#84ccf7", "#4690cc"},
    {"dark", "#8088ad", "#414667", "#282b45", "#14162b"},
};

// Expects channels from 0 to 1; a larger one would spill into a third digit. Two padded digits
// keep the length at seven: (1, 0.2, 0) becomes "#ff3300".
std::string Hex(glm::vec3 color) {
    const glm::ivec3 bytes = glm::round(color * 255.f);
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

}  // namespace

std::optional<Hue> FindHue(std::string_view name) {
    for (const Hue& hue : Palette) {
        if (hue.name == name) return hue;
    }
    unsigned rgb = 0;
    // Parsing must reach the end of the name, so "#12zz45" is refused as well as the short "#abc".
    if (name.size() != 7 || name[0] != '#' || std::from_chars(&name[1], name.end(), rgb, 16).ptr != name.end()) {
        return std::nullopt;
    }
    // Raising to a power deepens a colour as it darkens, where a plain multiple would turn it muddy.
    const glm::vec3 mid = glm::vec3(rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff) / 255.f;
    // Light goes 60% of the way to a slightly warm white. For "#ff8000" the name is "xff8000" and
    // the tones are "#ffcc93", "#ff8000", "#d65200" and "#8f2c00". Capital digits give the same
    // name as small ones, so both spellings share their gradients.
    return Hue{fmt::format("x{:06x}", rgb), Hex(glm::mix(mid, glm::vec3(1, 1, 0.96f), 0.6f)), Hex(mid),
               Hex(glm::pow(mid, glm::vec3(1.4f)) * 0.84f), Hex(glm::pow(mid, glm::vec3(1.7f)) * 0.56f)};
}

}  // namespace Tolva
