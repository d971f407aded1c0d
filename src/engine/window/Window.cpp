/*
 * Owns the SDL window and its OpenGL ES context as file-level state, and turns SDL events into
 * input events. Open must succeed before PumpEvents and Present have any effect; without a window
 * they do nothing. Size changes go to Screen, which also maps pointer positions, while minimising
 * goes through SetMinimised whether it comes from SDL, a caller or Close.
 */
#include "engine/window/Window.h"

#include <cctype>

#include <SDL.h>

#include "engine/base/CallCopy.h"
#include "engine/base/Faults.h"
#include "engine/input/Input.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace Tolva::Window {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool minimised = false;
std::function<void(bool)> onBackground;

using Kind = InputEvent::Kind;

Vec2 PointerAt(int x, int y) {
    return Screen::FromWindow({static_cast<float>(x), static_cast<float>(y)});
}

// "backspace", "return", "f1", "a", "ctrl+v".
std::string KeyName(const SDL_KeyboardEvent& key) {
    std::string name = SDL_GetKeyName(key.keysym.sym);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which the
    // bytes of a non-ASCII key name can be.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The prefix is for one-byte names, with Ctrl or the GUI key alike: "v" becomes "ctrl+v",
    // while "f1" stays "f1".
    if ((key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0 && name.size() == 1) name = "ctrl+" + name;
    return name;
}

void OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: Screen::SetWindowSize({event.data1, event.data2}); break;
    // A desktop without the newer window-manager hints only unmaps a window that the player minimises.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: SetMinimised(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: SetMinimised(false); break;
    default: break;
    }
}

// Touches also arrive as mouse events, and the mouse is the first touch.
void Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
    case SDL_MOUSEMOTION: Input::Push({Kind::PointerMove, PointerAt(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons produce no pointer events at all, neither down nor up.
        if (event.button.button != SDL_BUTTON_LEFT) break;
        Input::Push({event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                     PointerAt(event.button.x, event.button.y)});
        break;
    case SDL_MOUSEWHEEL: {
        // A flipped wheel reports the opposite sign, so -1.5 flipped becomes 1.5 and the input
        // layer sees one convention.
        const float notches = event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
        if (notches != 0) Input::Push({.kind = Kind::Wheel, .position = Input::GetPointerPosition(), .wheel = notches});
        break;
    }
    case SDL_KEYDOWN: Input::Push({.kind = Kind::Key, .text = KeyName(event.key)}); break;
    case SDL_TEXTINPUT: Input::Push({.kind = Kind::Text, .text = event.text.text}); break;
    case SDL_TEXTEDITING: Input::Push({.kind = Kind::Composition, .text = event.edit.text}); break;
    default: break;
    }
}

}  // namespace

void Open(const std::string& title, Vec2i size) {
    Require(!window, "The window is open already");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("No display to open the game's window on ({}); the driver runs without one", SDL_GetError());
    }
    // With no display SDL falls back on drawing off the screen, which only tests and the driver ask for by name.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER unset, "offscreen" is refused; with it set to "offscreen", opening goes
    // on.
    if ((driver == "offscreen" || driver == "dummy") && (!asked || driver != asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("No display to open the game's window on (set DISPLAY); the driver runs without one");
    }
    // SDL needs the context attributes before the window is created, because they affect the
    // choice of its pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    size = glm::max(size, MinimumSize);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) Fail("Cannot open the game's window: {}", SDL_GetError());
    context = SDL_GL_CreateContext(window);
    if (!context) {
        // The message is copied before Close, whose own SDL calls could replace the text that
        // SDL_GetError points to.
        const std::string reason = SDL_GetError();
        Close();
        Fail("The display offers no OpenGL ES 2: {}", reason);
    }
    SDL_SetWindowMinimumSize(window, MinimumSize.x, MinimumSize.y);
    SDL_GL_MakeCurrent(window, context);
    // Swapping does not wait for the display's refresh, so Present does not pace the frames.
    SDL_GL_SetSwapInterval(0);
    SDL_StopTextInput();
    GlContext::Adopt(window, context);
    Screen::SetWindowSize(size);
    minimised = false;
}

bool IsOpen() {
    return window != nullptr;
}

bool PumpEvents() {
    if (!window) return false;
    const bool wanted = Input::IsTextEntryOn();
    // Text input is switched only when the wanted state and SDL's differ. The entry rectangle is
    // therefore handed over once, as entry starts.
    if (wanted && SDL_IsTextInputActive() == SDL_FALSE) {
        const Rect area = Input::GetTextEntryArea();
        SDL_Rect rect{static_cast<int>(area.min.x), static_cast<int>(area.min.y), static_cast<int>(area.Size().x),
                      static_cast<int>(area.Size().y)};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    } else if (!wanted && SDL_IsTextInputActive() == SDL_TRUE) {
        SDL_StopTextInput();
    }
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        // The loop goes on after a quit, so events queued behind it still reach the input layer.
        if (event.type == SDL_QUIT) open = false;
        Translate(event);
    }
    return open;
}

void Present() {
    if (!window || minimised) return;
    int width = 0, height = 0;
    // Asked for on each frame, since the drawable can differ from the window's size on a
    // high-density display and changes when the window is resized.
    SDL_GL_GetDrawableSize(window, &width, &height);
    Renderer::CopyToSurface({width, height});
    SDL_GL_SwapWindow(window);
}

void Close() {
    // Comes first, so a window closed while minimised still reports its return from the background
    // while the context exists.
    SetMinimised(false);
    // The context goes before its window, and each pointer is cleared as it is handed over, so a
    // second Close deletes nothing twice.
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    GlContext::Adopt(nullptr, nullptr);
}

bool IsMinimised() {
    return minimised;
}

void SetMinimised(bool background) {
    // SDL can send both a minimised and a hidden event for one action; this check lets the handler
    // hear of the change once.
    if (minimised == background) return;
    minimised = background;
    GlContext::SetVisible(!background);
    CallCopy(onBackground, background);
}

void SetOnBackground(std::function<void(bool)> handler) {
    onBackground = std::move(handler);
}

}  // namespace Tolva::Window
