// Routes the pointer to the topmost collider and the keyboard to the focused widget.
#pragma once

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"

namespace Tolva {

class KeyboardListener {
public:
    // Key, text and composition events.
    virtual void OnKeyboard(const InputEvent& event) = 0;
    virtual void OnFocusLost() = 0;

protected:
    ~KeyboardListener() = default;
};

namespace WidgetInput {

// The switch for all widget input. While it is off, only colliders inside `except` are heard.
void SetEnabled(bool enabled, NodeRef except = {});
bool IsEnabled();
// A click that took its widget away, as one that closes a popup does, leaves presses unheard for a moment after it,
// so that a second tap of a double tap, or one that comes while the popup goes, reaches nothing beneath.
bool IsSettling();

// The topmost collider at a screen point, or empty.
Ref<Collider> Pick(Vec2 screen);
bool IsPointerOverWidget();
Vec2 GetPointerWorldPosition();
// What took the last press.
Ref<Node> GetSelected();

// `listener` must be a KeyboardListener. The focus is lost to a press elsewhere, and no key arrives while the
// listener's own collider is covered.
void SetFocus(Ref<Component> listener);
Ref<Component> GetFocus();

// For the engine's loop.
void Dispatch();

}  // namespace WidgetInput
}  // namespace Tolva
