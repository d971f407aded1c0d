// The house palette: each hue in four tones.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tolva {

struct Hue {
    std::string name;  // Fit for an id.
    std::string light;
    std::string mid;
    std::string dark;
    std::string line;
};

// A name from the palette, or "#rrggbb" for the middle tone of a hue of one's own.
std::optional<Hue> FindHue(std::string_view name);

}  // namespace Tolva
