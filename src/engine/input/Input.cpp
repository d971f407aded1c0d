/*
 * Holds input events between frames and answers queries about the current one. Push appends to a
 * queue, and BeginFrame moves the front part of it into the current list and folds those events
 * into the pointer's position and held state. The queries read only what BeginFrame left, so a
 * pushed event goes unseen until a later frame takes it.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <vector>

#include "engine/base/Shutdown.h"

namespace Tolva::Input {
namespace {

using Kind = InputEvent::Kind;

std::vector<InputEvent> queued;
std::vector<InputEvent> current;
Vec2 pointer{0, 0};
bool held = false;
bool textEntry = false;
Rect textEntryArea;
const ResetAtShutdown reset{queued, current, pointer, held, textEntry, textEntryArea};

bool Happened(Kind kind) {
    return std::ranges::count(current, kind, &InputEvent::kind) > 0;
}

}  // namespace

Vec2 GetPointerPosition() {
    return pointer;
}
bool IsPointerHeld() {
    return held;
}
bool WasPointerPressed() {
    return Happened(Kind::PointerDown);
}
bool WasPointerReleased() {
    return Happened(Kind::PointerUp);
}

bool WasKeyPressed(std::string_view name) {
    return std::ranges::any_of(current,
                               [&](const InputEvent& event) { return event.kind == Kind::Key && event.text == name; });
}

// The span views the current list, so it holds only until the next BeginFrame refills that list.
std::span<const InputEvent> Events() {
    return current;
}

void SetTextEntry(bool on, Rect area) {
    textEntry = on;
    textEntryArea = area;
}
bool IsTextEntryOn() {
    return textEntry;
}
Rect GetTextEntryArea() {
    return textEntryArea;
}

void Push(InputEvent event) {
    queued.push_back(std::move(event));
}

// A frame ends with the first release, so that a window closed by one click is gone before the next arrives.
void BeginFrame() {
    auto end = std::ranges::find(queued, Kind::PointerUp, &InputEvent::kind);
    // Steps past the release to include it: of a queued down, up, down, up, this frame takes the
    // first two and the rest wait. With no release queued, the frame takes everything.
    if (end != queued.end()) ++end;
    current.assign(queued.begin(), end);
    queued.erase(queued.begin(), end);

    for (const InputEvent& event : current) {
        if (event.kind == Kind::PointerDown || event.kind == Kind::PointerUp) held = event.kind == Kind::PointerDown;
        // Relies on the order of Kind, where the three pointer kinds come first. Other kinds must
        // stay after PointerUp, or their default position would move the pointer to the corner.
        if (event.kind <= Kind::PointerUp) pointer = event.position;
    }
}

}  // namespace Tolva::Input
