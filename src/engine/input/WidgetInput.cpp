/*
 * Turns the frame's input events into calls on widgets. Dispatch takes the events in order:
 * pointer events run one gesture at a time from Press through Drag to Release, and moves outside a
 * gesture only update the hovered node. Pick decides which collider lies under the pointer, and
 * Notify passes each step to the listeners on its node. Keyboard events go to the focused
 * component instead. Listeners may hide or destroy nodes as they are called, so the nodes are held
 * as Refs and tested again between steps.
 */
#include "engine/input/WidgetInput.h"

#include <ranges>

#include "engine/base/Faults.h"
#include "engine/base/Shutdown.h"
#include "engine/input/PointerListener.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/widgets/ScrollView.h"

namespace Tolva::WidgetInput {
namespace {

// How far the pointer moves, as a share of the screen's width, before a press becomes a drag.
constexpr float DragThreshold = 0.015f;
// How long after a click that took its widget away (closed the popup it was on) new presses go unheard: longer than
// the gap between the two taps of a double tap, so that the second lands on nothing rather than on what lay beneath.
constexpr double SettleSeconds = 0.3;

// From a press to its release.
struct Gesture {
    Ref<Node> pressed;
    // The node last found under the pointer, so that a node hears OnDragOver once each time the
    // pointer enters it, not on each move.
    Ref<Node> over;
    // Set when the drag belongs to a scroll view. The drag then goes on even if the pressed node
    // disappears.
    Ref<ScrollView> scrolling;
    Vec2 start{0, 0};
    Vec2 last{0, 0};
    bool dragging = false;
    bool clickable = true;
};

// The last click, until its settling time is up.
struct LastClick {
    Ref<Node> node;
    double at = 0;
};

std::optional<Gesture> gesture;
std::optional<LastClick> lastClick;
// Advances event by event within Dispatch, whereas Input's own position already stands where the
// frame's last pointer event left it.
Vec2 pointer{0, 0};
bool enabled = true;
Ref<Node> exempt;
Ref<Node> hovered;
Ref<Node> selected;
Ref<Component> focus;
const ResetAtShutdown reset{gesture, lastClick, pointer, enabled};

// Calls every enabled listener on the node, in component order. The condition is tested afresh for
// each component, because a listener may hide the node or change its component list.
template <class Call>
void Notify(Ref<Node> node, Call call) {
    for (size_t i = 0; node && node->IsActiveInHierarchy() && i < node->Components().size(); ++i) {
        Component& component = *node->Components()[i];
        auto* listener = dynamic_cast<PointerListener*>(&component);
        if (listener && component.IsEnabled()) Faults::Guard([&] { call(*listener); });
    }
}

Vec2 ToWorld(Vec2 screen) {
    const Ref<Camera> camera = Camera::ForWidgets();
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

// With input off and no exempt node, nothing is heard.
bool IsHeard(const Node& node) {
    return enabled || (exempt && node.IsInside(*exempt));
}

// Gone, hidden, or inside something that is being destroyed at the end of the frame.
bool IsGoing(const Ref<Node>& node) {
    if (!node || !node->IsActiveInHierarchy()) return true;
    for (Ref<Node> inside = node; inside; inside = inside->GetParent()) {
        if (inside->IsBeingDestroyed()) return true;
    }
    return false;
}

// Chooses the scroll view that a drag moves. The nearest one around the pressed node wins, unless
// it runs across the movement and the next one out runs along it: a movement of (30, 5) in a
// vertical list inside a horizontal pager goes to the pager, and (5, 30) to the list. Equal shares
// count as vertical. Views further out are not considered.
Ref<ScrollView> ScrollViewFor(const Node& pressed, Vec2 movement) {
    const bool sideways = std::abs(movement.x) > std::abs(movement.y);
    const Ref<ScrollView> nearest = pressed.GetComponentInParent<ScrollView>();
    const Ref<Node> outside = nearest ? nearest->GetNode().GetParent() : nullptr;
    const Ref<ScrollView> outer = outside ? outside->GetComponentInParent<ScrollView>() : nullptr;
    return outer && nearest->IsHorizontal() != sideways && outer->IsHorizontal() == sideways ? outer : nearest;
}

void Hover() {
    const Ref<Node> under = NodeRef(Pick(pointer));
    if (under == hovered) return;
    // The new node is stored before either side is told, and the old one hears that it was left
    // before the new one hears that it was entered.
    Notify(std::exchange(hovered, under), [](PointerListener& listener) { listener.OnHover(false); });
    Notify(under, [](PointerListener& listener) { listener.OnHover(true); });
}

void Press() {
    // No gesture starts here, so Dispatch also ignores the release that belongs to this press.
    if (IsSettling()) return;
    selected = NodeRef(Pick(pointer));
    gesture = {.pressed = selected, .over = selected, .start = pointer, .last = pointer};
    // The old focus goes before the press is announced, so that a listener taking the focus in
    // OnPress keeps it.
    if (focus && NodeRef(focus) != selected) SetFocus(nullptr);
    Notify(selected, [](PointerListener& listener) { listener.OnPress(true); });
}

void BeginDrag(Gesture& held) {
    held.dragging = true;
    bool kept = false;
    // One listener that keeps drags is enough to hold the scroll views off. All of them still hear
    // the drag start.
    Notify(held.pressed, [&](PointerListener& listener) {
        kept |= listener.KeepsDrags();
        listener.OnDragStart();
    });
    // The pressed node is tested again because OnDragStart may have destroyed it.
    if (!kept && held.pressed) held.scrolling = ScrollViewFor(*held.pressed, pointer - held.start);
    if (held.scrolling) {
        held.clickable = false;
        held.scrolling->BeginDrag();
        return;
    }
    // A drag begins over the widget it was pressed on, which hears the gesture's first drag-over wherever the pointer
    // has got to by now; the widgets that the pointer then crosses hear theirs as it reaches them.
    Notify(held.pressed, [](PointerListener& listener) { listener.OnDragOver(); });
}

void Drag(Gesture& held) {
    // A press that closed what it pressed takes the rest of its gesture along: nothing that lay beneath hears it.
    if (!held.scrolling && (held.pressed || held.pressed.IsStale()) && IsGoing(held.pressed)) return;
    if (!held.dragging) {
        // On a screen 1000 pixels wide the pointer must get about 15 pixels from the start. Short
        // of that, the press can still end as a plain click.
        if (glm::distance(pointer, held.start) < DragThreshold * Screen::Width()) return;
        BeginDrag(held);
    }
    // The last position is still the start when the drag begins, so the first delta covers the
    // whole way from the press and the threshold's distance is not lost.
    const Vec2 delta = ToWorld(pointer) - ToWorld(std::exchange(held.last, pointer));
    Notify(held.pressed, [&](PointerListener& listener) { listener.OnDrag(delta); });
    if (held.scrolling) return held.scrolling->Drag(delta);

    const Ref<Node> under = NodeRef(Pick(pointer));
    // Leaving the pressed node once rules out the click for good, even if the pointer returns
    // before the release.
    if (under != held.pressed) held.clickable = false;
    if (std::exchange(held.over, under) != under)
        Notify(under, [](PointerListener& listener) { listener.OnDragOver(); });
}

void Release() {
    // Takes the gesture out before any listener is called, so that it is already over for whatever
    // they do.
    const std::optional<Gesture> held = std::exchange(gesture, std::nullopt);
    if (!held) return;
    const Gesture& ended = *held;
    if (ended.scrolling) {
        ended.scrolling->EndDrag();
    } else if (!ended.dragging && ended.pressed) {
        const Ref<ScrollView> view = ended.pressed->GetComponentInParent<ScrollView>();
        if (view && view->IsActiveAndEnabled()) view->EndPress();
    }
    if (ended.dragging) Notify(ended.pressed, [](PointerListener& listener) { listener.OnDragEnd(); });
    // The release is sent even if input was switched off during the press, so that the widget does
    // not stay pressed. Only the click below depends on IsHeard.
    Notify(ended.pressed, [](PointerListener& listener) { listener.OnPress(false); });
    if (ended.clickable && ended.pressed && IsHeard(*ended.pressed)) {
        Notify(ended.pressed, [](PointerListener& listener) { listener.OnClick(); });
        // Recorded after OnClick has run, when the node may already be gone. IsSettling looks for
        // just that.
        lastClick = LastClick{ended.pressed, Time::UnscaledNow()};
    }
}

void TurnWheel(float notches) {
    const Ref<Collider> under = Pick(pointer);
    const Ref<ScrollView> view = under ? under->GetNode().GetComponentInParent<ScrollView>() : nullptr;
    if (view) view->Scroll(notches);
}

void Type(const InputEvent& event) {
    if (!focus || !focus->IsActiveAndEnabled()) return;
    const Ref<Collider> own = focus->GetNode().roles.collider;
    // Tests only the centre of the collider. Pick also passes over unheard nodes, so switching
    // widget input off silences the keyboard for this listener too. A listener without a collider
    // skips the test.
    if (own && Pick(Camera::ForWidgets()->WorldToScreenPoint(own->GetWorldRect().Center())) != own) return;
    dynamic_cast<KeyboardListener&>(*focus).OnKeyboard(event);
}

void MoveTo(Vec2 position) {
    // An unchanged position is dropped, so listeners get no drag steps without movement.
    if (std::exchange(pointer, position) == position) return;
    gesture ? Drag(*gesture) : Hover();
}

}  // namespace

void SetEnabled(bool on, NodeRef except) {
    enabled = on;
    exempt = except;
}

bool IsEnabled() {
    return enabled;
}

// The node is examined at each call, not at the click. If a click at 10.0 closes its popup only at
// 10.1, presses go unheard from then until 10.3.
bool IsSettling() {
    if (lastClick && Time::UnscaledNow() - lastClick->at >= SettleSeconds) lastClick.reset();
    return lastClick && IsGoing(lastClick->node);
}

Ref<Collider> Pick(Vec2 screen) {
    const Ref<Camera> camera = Camera::ForWidgets();
    if (!camera) return {};
    const Vec2 world = camera->ScreenToWorldPoint(screen);
    // What is drawn last lies on top, so the walk goes backwards and the first match wins.
    for (const PlacedNode& placed : BuildDrawOrder() | std::views::reverse) {
        Collider* collider = placed.node->roles.collider.Get();
        if (!collider || !collider->IsEnabled() || !collider->IsTouchable()) continue;
        if (!camera->Sees(placed.node->GetLayer()) || (placed.clip && !placed.clip->Contains(world))) continue;
        // An unheard collider is passed over and does not block, so an exempt widget beneath it
        // can still be found.
        if (placed.world.Bounds(collider->GetLocalRect()).Contains(world) && IsHeard(*placed.node)) return collider;
    }
    return {};
}

bool IsPointerOverWidget() {
    return static_cast<bool>(Pick(pointer));
}
Vec2 GetPointerWorldPosition() {
    return ToWorld(pointer);
}
Ref<Node> GetSelected() {
    return selected;
}

void SetFocus(Ref<Component> listener) {
    // The focus changes before the old listener is told, so GetFocus no longer returns it during
    // OnFocusLost. Setting the same listener again tells nobody.
    const Ref<Component> previous = std::exchange(focus, listener);
    if (previous && previous != listener) dynamic_cast<KeyboardListener&>(*previous).OnFocusLost();
}

Ref<Component> GetFocus() {
    // A disabled or hidden listener is reported as no focus but not forgotten: it has the focus
    // again once it is active.
    return focus && focus->IsActiveAndEnabled() ? focus : nullptr;
}

void Dispatch() {
    for (const InputEvent& event : Input::Events()) {
        switch (event.kind) {
        case InputEvent::Kind::PointerMove: MoveTo(event.position); break;
        case InputEvent::Kind::PointerDown:
            // A second press without a release between them ends the first gesture where the
            // pointer last was.
            if (gesture) Release();
            pointer = event.position;
            Press();
            break;
        case InputEvent::Kind::PointerUp:
            if (!gesture) break;
            // Moves first, so that a release far from the last known position still counts as a
            // drag and does not click the pressed node.
            MoveTo(event.position);
            Release();
            break;
        case InputEvent::Kind::Wheel: TurnWheel(event.wheel); break;
        default: Type(event);
        }
    }
}

}  // namespace Tolva::WidgetInput
