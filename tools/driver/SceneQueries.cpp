/*
 * Finds windows and controls in the live scene and works out whether a click would land on them. A
 * path is resolved from FindOpen, which picks the window, through FindStep for each part, with
 * ControlBinding as the last resort. For reachability, a node's bounds become a window rectangle,
 * and WidgetInput tells what lies at its centre. Results are not cached, so an answer holds only
 * for the scene as it stands at the call.
 */
#include "tools/driver/SceneQueries.h"

#include "core/ui/UserControl.h"
#include "engine/base/Strings.h"
#include "engine/input/WidgetInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/WidgetBounds.h"

namespace Tolva {
namespace {

// Goes parent before child and leaves out the given node itself. A hidden or dying child takes its
// whole subtree with it.
template <class Visit>
void ForEachShown(const Node& node, const Visit& visit) {
    for (const auto& child : node.Children()) {
        if (!child->IsActiveSelf() || child->IsBeingDestroyed()) continue;
        visit(*child);
        ForEachShown(*child, visit);
    }
}

// A window is the component that its template is named after, or any screen with a panel of its own.
bool IsWindow(const Component& component) {
    const Node& node = component.GetNode();
    const ComponentType* type = ComponentType::Find(typeid(component));
    if (!type || !dynamic_cast<const UserControl*>(&component)) return false;
    return node.roles.panel || (node.description && node.description->source == "Prefabs/UI/" + type->name);
}

Ref<Node> FindStep(const Node& from, const std::string& step) {
    const size_t bracket = step.find('[');
    const std::string name = step.substr(0, bracket);
    if (bracket == std::string::npos) {
        Node* shown = from.FindNearest([&](const Node& node) {
            return &node != &from && node.GetName() == name && node.IsActiveInHierarchy() && !node.IsBeingDestroyed();
        });
        return shown ? Ref<Node>(shown) : from.Find(name);
    }
    // For "Row[2]" the bracket is at 3, so the number is the one character at index 4 and `skip`
    // starts at 2. Only shown nodes of that name count it down, so the third is taken; later ones
    // meet a negative value and leave `found` alone.
    int skip = ParseInt(step.substr(bracket + 1, step.find(']') - bracket - 1));
    Ref<Node> found;
    ForEachShown(from, [&](Node& node) {
        if (node.GetName() == name && skip-- == 0) found = node;
    });
    return found;
}

Ref<Node> TryFindControl(std::string_view path) {
    const size_t dot = path.find('.');
    const Ref<Component> window = FindOpen(path.substr(0, dot));
    if (!window || dot == std::string_view::npos) return NodeRef(window);
    Ref<Node> node = window->GetNode();
    for (const std::string& step : Split(path.substr(dot + 1), '/')) {
        // Once a step finds nothing, the remaining ones are passed over, and ControlBinding gets
        // the whole text after the dot.
        if (node) node = FindStep(*node, step);
    }
    return node ? node : ControlBinding::Resolve(*window, path.substr(dot + 1));
}

}  // namespace

Ref<Component> FindOpen(std::string_view className) {
    const ComponentType* type = ComponentType::Find(className);
    Require(type, "there is no class {}", className);
    Ref<Component> found;
    ForEachShown(Scene::Root(), [&](const Node& node) {
        for (const auto& owned : node.Components()) {
            Component& component = *owned;
            // The match is exact: a component of a derived class is not found under its base's
            // name.
            if (typeid(component) == *type->type) found = component;
        }
    });
    return found;
}

std::vector<std::string> OpenWindows() {
    std::vector<std::string> classes;
    ForEachShown(Scene::Root(), [&](const Node& node) {
        for (const auto& owned : node.Components()) {
            const Component& component = *owned;
            if (IsWindow(component)) classes.push_back(TypeName(typeid(component)));
        }
    });
    return classes;
}

Ref<Node> FindControl(std::string_view path) {
    const Ref<Node> control = TryFindControl(path);
    if (!control) Fail("there is no {}; open: {}", path, Join(OpenWindows(), ", "));
    return control;
}

std::string TextOf(std::string_view path) {
    const Ref<Label> label = FindControl(path)->GetComponentInChildren<Label>();
    Require(label, "{} has no label", path);
    return label->GetText();
}

// A class name that does not exist still fails inside FindOpen; false means that the window or
// control is missing or hidden.
bool IsShown(std::string_view path) {
    const Ref<Node> control = TryFindControl(path);
    return control && control->IsActiveInHierarchy();
}

Vec2 WorldToWindow(Vec2 world) {
    return Screen::ToWindow(Camera::ForWidgets()->WorldToScreenPoint(world));
}

Rect WindowRect(const Node& node) {
    const Ref<Widget> widget = node.roles.drawable.As<Widget>();
    const Rect local = node.roles.collider ? node.roles.collider->GetLocalRect()
                       : widget            ? widget->GetLocalRect()
                                           : WidgetBounds(node).value_or(Rect());
    const Rect world = node.GetWorldTransform().Bounds(local);
    const Vec2 a = WorldToWindow(world.min), b = WorldToWindow(world.max);
    // The mapping may turn an axis round, so the corners are sorted again: (10, 300) and (50, 200)
    // give (10, 200) to (50, 300).
    return {glm::min(a, b), glm::max(a, b)};
}

std::string WhyUnreachable(const Node& control) {
    if (!control.IsActiveInHierarchy()) return "is hidden";
    if (WidgetInput::IsSettling()) return "is not heard yet: the last tap has just closed what it pressed";
    const Vec2 screen = Screen::FromWindow(WindowRect(control).Center());
    if (!Rect{{0, 0}, Screen::Size()}.Contains(screen)) return "is off the screen";
    const Ref<Collider> hit = WidgetInput::Pick(screen);
    if (!hit) return "takes no input";
    const Node& taker = hit->GetNode();
    // A hit at or below the control counts. A control without a collider of its own, such as a
    // label on a button, also counts when the hit is on a node around it.
    const bool reached = taker.IsInside(control) || (!control.roles.collider && control.IsInside(taker));
    return reached ? "" : "is covered by " + taker.GetPath();
}

std::vector<Ref<Node>> ReachableButtons() {
    std::vector<Ref<Node>> found;
    for (const Ref<Button>& button : Scene::Root().GetComponentsInChildren<Button>()) {
        if (!button->IsActiveAndEnabled()) continue;
        // While WidgetInput is settling, every button has a reason here, so the list comes back
        // empty.
        if (WhyUnreachable(button->GetNode()).empty()) found.push_back(button->GetNode());
    }
    return found;
}

}  // namespace Tolva
