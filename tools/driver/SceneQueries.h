// Looking at the running game from outside: what is open, and where things are on the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/TypeName.h"
#include "engine/scene/Node.h"

namespace Tolva {

// The active component of that class that comes last in the scene, or empty.
Ref<Component> FindOpen(std::string_view className);

template <class T>
Ref<T> FindOpen() {
    return FindOpen(TypeName(typeid(T))).template As<T>();
}

// The classes of the active windows and screens, in scene order.
std::vector<std::string> OpenWindows();

// "Class.Control", or "Class.Row[2]/Button" for the button in the third shown row. A shown node goes before a hidden
// one of the same name. Throws when there is none.
Ref<Node> FindControl(std::string_view path);
// The text of the label at, or else inside, that control.
std::string TextOf(std::string_view path);
bool IsShown(std::string_view path);

// The shown buttons that a click at their centre would reach, in scene order.
std::vector<Ref<Node>> ReachableButtons();

// In window pixels: the node's collider, or else what its widgets cover.
Rect WindowRect(const Node& node);
Vec2 WorldToWindow(Vec2 world);
// Empty when a click at the control's centre would reach it.
std::string WhyUnreachable(const Node& control);

}  // namespace Tolva
