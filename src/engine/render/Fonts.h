// The faces that text is set in: M PLUS 2, with two fallbacks behind it for the characters that it lacks.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Tolva::Fonts {

struct Face {
    bool bold = true;
    bool italic = false;
    // The first face of the weight's list that is tried: 0 is M PLUS, more starts at a fallback (`ForLine`).
    uint8_t first = 0;
};

// Coverage from 0 to 255, top row first. `origin` is the pen position within the image, in pixels from its top left.
struct GlyphImage {
    Vec2i size{0, 0};
    Vec2i origin{0, 0};
    std::vector<uint8_t> coverage;
};

// In ems. A character no face has counts as half an em and is reported as a missing glyph.
float Advance(char32_t character, Face face);
// Whether no face has a glyph for a character that is meant to be seen.
bool Lacks(char32_t character, Face face);
// The face that sets the line in one design: M PLUS when it has every character, else the first fallback that has
// them all, or most of them (what it lacks comes from the others). A fallback without a bold cut is made bold, so
// that the weight stays the same across the line either way.
Face ForLine(std::u32string_view line, Face face);
// From the baseline up to the tops of tall letters, and down to the bottoms of descenders, in ems.
float Ascent();
float Descent();

// The glyph at that pixel size; with `stroke` pixels, the glyph grown by that much all round. Kept for reuse.
const GlyphImage& Rasterise(char32_t character, Face face, int pixelSize, int stroke = 0);

}  // namespace Tolva::Fonts
