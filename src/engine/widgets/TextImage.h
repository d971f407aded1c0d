// Draws laid-out text into pictures, with its shadow, outline and gradient. A tall text becomes several strips, so
// that no picture is larger than any GPU takes.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/widgets/TextLayout.h"

namespace Tolva {

struct TextLook {
    Color color{1, 1, 1, 1};
    std::optional<std::pair<Color, Color>> gradient;  // Top and bottom of each line.
    float outline = 0;                                // UI units.
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow{0, 0};  // Offset, UI units, y up.
    Color shadowColor{0, 0, 0, 0.5f};
};

struct TextImage {
    // The tallest strip, in pixels.
    static constexpr int StripPixels = 1024;
    // The largest font size drawn, in pixels, so that a line fits in a strip. A text shown larger than that, or wider
    // than the widest picture, is drawn at fewer pixels a unit and stretched.
    static constexpr int MaxFontPixels = StripPixels / 2;

    struct Strip {
        Bitmap pixels;
        Vec2 topLeft;  // In the text's space: UI units, y down from the text's top left.
        Vec2 size;     // UI units.
    };
    std::vector<Strip> strips;

    // `offsets` are each line's start from the text's left; `scale` is pixels for each unit, at most.
    static TextImage Draw(const TextLayout& layout, const TextStyle& style, const TextLook& look,
                          const std::vector<float>& offsets, Vec2 box, float scale);
};

}  // namespace Tolva
