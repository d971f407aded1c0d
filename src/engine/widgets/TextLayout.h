// Text set into lines: wrapped at a width, with "[RRGGBB]..[-]" colour marks taken out. Units are UI units; y grows
// downwards from the top of the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Fonts.h"

namespace Tolva {

struct TextStyle {
    float fontSize = 40;
    Fonts::Face face;
    Vec2 spacing{0, 0};  // Between characters and between lines.
    bool markup = true;
    int maxLines = 0;  // 0 for any number.
};

struct MarkedCharacter {
    char32_t character;
    std::optional<Color> color;  // From a colour mark.
};

struct TextLayout {
    struct Glyph {
        char32_t character;
        Vec2 pen;  // On the baseline.
        std::optional<Color> color;
        int line;
        Fonts::Face face;  // The style's, or a fallback that sets its whole paragraph.
    };

    std::vector<Glyph> glyphs;
    std::vector<float> lineWidths;
    float lineHeight = 0;  // From one baseline to the next.
    float ascent = 0;      // From the top of a line to its baseline.
    Vec2 size{0, 0};
    bool cut = false;        // Lines beyond maxLines were dropped.
    std::u32string lacking;  // Characters that no font has, once each.

    static std::vector<MarkedCharacter> Parse(std::string_view utf8, bool markup);
    // `wrapWidth` 0 is no wrapping.
    static TextLayout Make(const std::vector<MarkedCharacter>& text, const TextStyle& style, float wrapWidth);
};

}  // namespace Tolva
