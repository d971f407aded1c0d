/*
 * Chooses which GL context is current and tells others when their GL objects are out of date.
 * Ensure prefers an adopted window and otherwise uses a hidden one, made when first needed. Each
 * change raises the generation, which owners of GL objects compare with the one they built for, as
 * Painter does for its buffers.
 */
#include "engine/render/GlContext.h"

#include <SDL.h>

#include "engine/base/Faults.h"

namespace Tolva::GlContext {
namespace {

SDL_Window* hidden = nullptr;
SDL_GLContext hiddenContext = nullptr;
SDL_Window* adopted = nullptr;
SDL_GLContext adoptedContext = nullptr;
int generation = 0;
bool visible = true;

void AskForGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
}

void MakeHidden() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("Cannot draw: no video device ({})", SDL_GetError());
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    AskForGles2();
    hidden = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    Require(hidden, "Cannot draw: no GL surface ({})", SDL_GetError());
    hiddenContext = SDL_GL_CreateContext(hidden);
    if (!hiddenContext) {
        // Clearing `hidden` lets the next Ensure try again from the start.
        SDL_DestroyWindow(std::exchange(hidden, nullptr));
        Fail("Cannot draw: no OpenGL ES 2 context ({})", SDL_GetError());
    }
    ++generation;
}

}  // namespace

void Ensure() {
    if (adopted) {
        SDL_GL_MakeCurrent(adopted, adoptedContext);
        return;
    }
    if (!hidden) MakeHidden();
    SDL_GL_MakeCurrent(hidden, hiddenContext);
}

void Adopt(SDL_Window* window, void* context) {
    // The window already adopted changes nothing, so existing GL objects are kept.
    if (window == adopted) return;
    adopted = window;
    adoptedContext = context;
    visible = true;
    ++generation;
}

SDL_Window* GetWindow() {
    return adopted;
}

int Generation() {
    return generation;
}

GLuint NewTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // OpenGL ES 2 samples sizes that are not powers of two only without mipmaps and with clamped
    // edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void SetVisible(bool on) {
    visible = on;
}
bool IsVisible() {
    return visible;
}

}  // namespace Tolva::GlContext
