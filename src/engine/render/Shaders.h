// The GL programs: one for everything the batcher draws, and the full-screen ones that filters and the window use.
#pragma once

#include <string_view>

#include "engine/render/GlContext.h"

namespace Tolva {

// Attribute places of the batcher's program, bound before linking.
enum ShaderAttribute : unsigned { PositionAttribute, UvAttribute, ColorAttribute, ClipAttribute, EffectAttribute };

struct WidgetProgram {
    unsigned program = 0;
    int screen = -1;  // Uniform: the target's size in pixels.
    int image = -1;
};

struct ScreenProgram {
    unsigned program = 0;
    int image = -1;
    int amount = -1;  // Uniform: how strongly the filter acts, from 0 to 1.
};

namespace Shaders {

// Made once for each context. `effects` adds grey, the dissolve and soft clip edges.
const WidgetProgram& Widget(bool effects);
// A full-screen pass; "" copies, "Grey" takes the colour out. Throws for an unknown name.
const ScreenProgram& Screen(std::string_view name);

}  // namespace Shaders
}  // namespace Tolva
