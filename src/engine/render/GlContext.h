// The GL context that drawing happens in: the window's own, or a hidden one made on first use.
#pragma once

#include <GLES2/gl2.h>

#include "engine/base/Math.h"

struct SDL_Window;

namespace Tolva::GlContext {

// Makes the context current, creating a hidden one when no window has given its own. Throws when none can be made.
void Ensure();
// The window's context replaces the hidden one. Null hands drawing back to a hidden context.
void Adopt(SDL_Window* window, void* context);
SDL_Window* GetWindow();
// Counts the contexts made: GL objects of an older one are gone and must be made again.
int Generation();
// Makes a texture in the current context and binds it: sampled smoothly and clamped at its edges, with no pixels yet.
GLuint NewTexture();

// A minimised window is not drawn.
void SetVisible(bool visible);
bool IsVisible();

}  // namespace Tolva::GlContext
