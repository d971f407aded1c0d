// Raw input of this frame. Positions are screen pixels from the lower left; the mouse is the first touch.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace Tolva {

struct InputEvent {
    enum class Kind { PointerMove, PointerDown, PointerUp, Wheel, Key, Text, Composition };

    Kind kind;
    Vec2 position{0, 0};
    float wheel = 0;  // Notches; positive is away from the user.
    // Key: a lower-case name ("a", "0", "f1", "backspace", "return", "left", "ctrl+v"). Text: what was typed.
    // Composition: what the input method shows so far.
    std::string text;
};

namespace Input {

Vec2 GetPointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
bool WasKeyPressed(std::string_view name);
// This frame's events, in order.
std::span<const InputEvent> Events();

// The window or the driver queues events; the next frame takes them.
void Push(InputEvent event);

// Whether a text field has the focus, so that the window turns the input method on; `area` is the field in window
// pixels, beside which the input method shows its candidates.
void SetTextEntry(bool on, Rect area = {});
bool IsTextEntryOn();
Rect GetTextEntryArea();

// For the engine's loop.
void BeginFrame();

}  // namespace Input
}  // namespace Tolva
