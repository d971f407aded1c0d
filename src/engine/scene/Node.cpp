/*
 * Keeps the scene tree: who owns whom, what is active, where things are and how components are
 * found. Each node owns its children and components, and parent_ only points back, so it has to
 * change together with the parent's child list. Moves therefore take a node out with Detach and
 * insert it again. activeInHierarchy_ is a stored result that is refreshed when a node is switched
 * or gets a new parent, whereas world transforms are worked out on each call.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/Faults.h"
#include "engine/base/TypeName.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Attributes.h"

namespace Tolva {

NodeRef::NodeRef(const Node* node) : Ref(const_cast<Node*>(node)) {}
NodeRef::NodeRef(const Component* component) : Ref(component ? &component->GetNode() : nullptr) {}

void NodeRef::RequireNotStale(const char* use) const {
    Require(!stale_, "{} is a node that has been destroyed", use);
}

Ref<Node> Node::Create(std::string name, NodeRef parent) {
    parent.RequireNotStale("the parent");
    Node& owner = parent ? *parent : Scene::Root();
    Node& node = *owner.children_.emplace_back(new Node(std::move(name)));
    node.parent_ = &owner;
    // activeSelf_ stays true, so a node made under an inactive parent starts inactive and comes on
    // with that parent.
    node.activeInHierarchy_ = owner.activeInHierarchy_;
    return node;
}

void Node::Destroy() {
    // The flag is raised before Doom is called, so a repeated Destroy does nothing.
    if (!std::exchange(doomed_, true)) Scene::Doom(*this);
}

std::string Node::GetPath() const {
    const Ref<Node> parent = GetParent();
    return parent ? parent->GetPath() + "/" + name_ : name_;
}

void Node::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

// Hooks may switch nodes themselves, so the whole subtree takes its new state before the first one runs.
void Node::RefreshActivity() {
    // Under an inactive parent a switch only records activeSelf_, which counts once the parent is
    // active again.
    if (activeInHierarchy_ == (activeSelf_ && (!parent_ || parent_->activeInHierarchy_))) return;
    std::vector<Ref<Component>> affected;
    PropagateActivity(affected);
    for (const Ref<Component>& component : affected) {
        if (component) component->RefreshRunning();
    }
}

void Node::PropagateActivity(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // A child that is switched off itself keeps its state when the parent changes, so its whole
    // branch is skipped.
    if (active == activeInHierarchy_) return;
    // Must be set before the descent, because the children read it from their parent.
    activeInHierarchy_ = active;
    for (const auto& child : children_) child->PropagateActivity(affected);
    for (const auto& component : components_) {
        // Routines stop here, before RefreshActivity runs the first hook. Components are gathered
        // children first.
        if (!active) RoutineScheduler::StopAll(*component);
        affected.emplace_back(component.get());
    }
}

Ref<Node> Node::GetParent() const {
    // The scene root is the one node without a parent. It is kept hidden, so its direct children
    // report none.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

// The caller must hold the result until it is back in a child list, since dropping it deletes the
// node and its subtree. Needs a parent, so it does not work on the scene root.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + GetSiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

void Node::SetParent(NodeRef parent) {
    parent.RequireNotStale("the new parent");
    Node& owner = parent ? *parent : Scene::Root();
    // IsInside also counts the node itself. A cycle would cut the subtree off from the scene and
    // leave it owning itself.
    Require(!owner.IsInside(*this), "\"{}\" cannot become a child of its own subtree", name_);
    std::unique_ptr<Node> self = Detach();
    owner.children_.push_back(std::move(self));
    parent_ = &owner;
    RefreshActivity();
}

void Node::SetParentKeepingWorld(NodeRef parent) {
    parent.RequireNotStale("the new parent");
    const Affine local = (parent ? parent->GetWorldTransform().Inverse() : Affine()) * GetWorldTransform();
    // A negative determinant means the transform flips. Lengths lose that sign, so it is put on x:
    // axes (-2, 0) and (0, 3) give -6, hence scale (-2, 3).
    const bool mirrored = local.xAxis.x * local.yAxis.y < local.xAxis.y * local.yAxis.x;
    position_ = local.origin;
    scale_ = {glm::length(local.xAxis) * (mirrored ? -1 : 1), glm::length(local.yAxis)};
    // Taken from the y axis because its scale is kept positive; a flipped x axis would be half a
    // turn off.
    rotation_ = glm::degrees(std::atan2(-local.yAxis.x, local.yAxis.y));
    SetParent(parent);
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Ref<Node> Node::GetChild(int index) const {
    Require(index >= 0 && index < GetChildCount(), "\"{}\" has no child {}", name_, index);
    return children_[index].get();
}

std::vector<Ref<Node>> Node::GetChildren() const {
    std::vector<Ref<Node>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

int Node::GetSiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node* parent = parent_;
    std::unique_ptr<Node> self = Detach();
    // The count no longer includes this node. With three children the limit is 2, so an index of
    // 10 makes it the last.
    parent->children_.insert(parent->children_.begin() + std::clamp(index, 0, parent->GetChildCount()),
                             std::move(self));
    parent_ = parent;
}

Node* Node::FindNearest(const std::function<bool(const Node&)>& test) const {
    if (test(*this)) return const_cast<Node*>(this);
    std::vector<const Node*> queue{this};
    // Goes level by level, so a shallow match beats a deep one and tree order decides within a
    // level. It walks by index because the queue grows meanwhile.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children_) {
            if (test(*child)) return child.get();
            if (!child->children_.empty()) queue.push_back(child.get());
        }
    }
    return nullptr;
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Node* found = FindNearest([&](const Node& node) { return &node != this && node.name_ == name; });
    // Does not go back: if the nearest "Row" has no "Icon", "Row/Icon" is empty even when another
    // "Row" has one.
    return found && slash != std::string_view::npos ? found->Find(path.substr(slash + 1)) : Ref<Node>(found);
}

Affine Node::GetWorldTransform() const {
    return parent_ ? parent_->GetWorldTransform() * GetLocalTransform() : GetLocalTransform();
}

void Node::SetPosition(Vec2 world) {
    // position_ is in the parent's space: under an unturned, unscaled parent at (10, 0), world
    // (15, 0) becomes (5, 0).
    position_ = parent_->InverseTransformPoint(world);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->node_ = this;
    return *components_.emplace_back(std::move(component));
}

Component& Node::AddAwake(std::unique_ptr<Component> component) {
    const size_t first = components_.size();
    Component& added = Attach(std::move(component));
    try {
        // Configure may attach further components through Need, so the size is read anew each time
        // and those are configured too.
        for (size_t i = first; i < components_.size(); ++i) components_[i]->Configure(Attributes());
        // Backwards, so that a component added through Need is awake before the one that asked for
        // it.
        for (size_t i = components_.size(); i-- > first;) Scene::Wake(*components_[i]);
    } catch (...) {
        // What could not be bound comes off again, so that no half-made component can be found later.
        for (size_t i = components_.size(); i-- > first;) {
            // Components already awake stay. Going backwards keeps the lower indices valid after
            // an erase.
            if (components_[i]->awake_) continue;
            components_[i]->StopAllCoroutines();
            components_.erase(components_.begin() + static_cast<ptrdiff_t>(i));
        }
        throw;
    }
    // Still valid although the vector may have grown, because it holds pointers to the components.
    return added;
}

Component* Node::FindComponent(ComponentTest test) const {
    for (const auto& component : components_) {
        if (test(*component)) return component.get();
    }
    return nullptr;
}

Component* Node::FindComponentBelow(ComponentTest test) const {
    const Node* holder = FindNearest([test](const Node& node) { return node.FindComponent(test) != nullptr; });
    return holder ? holder->FindComponent(test) : nullptr;
}

Component* Node::FindComponentAbove(ComponentTest test) const {
    // Looks on this node first, then climbs, so the nearest holder wins.
    Component* own = FindComponent(test);
    return own || !parent_ ? own : parent_->FindComponentAbove(test);
}

std::vector<Component*> Node::CollectComponents(ComponentTest test) const {
    std::vector<Component*> found;
    // Depth first, each node before its children. The lambda receives itself as `self` because it
    // cannot name itself.
    const auto visit = [&](const auto& self, const Node& node) -> void {
        for (const auto& component : node.components_) {
            if (test(*component)) found.push_back(component.get());
        }
        for (const auto& child : node.children_) self(self, *child);
    };
    visit(visit, *this);
    return found;
}

Component& Node::RequireComponent(std::string_view path, ComponentTest test, const std::type_info& type) const {
    const Ref<Node> node = Find(path);
    Component* component = node ? node->FindComponent(test) : nullptr;
    // A missing node and a node without the component end in the same fault.
    if (!component) Fail("{} has no {} named \"{}\"", GetPath(), TypeName(type), path);
    return *component;
}

}  // namespace Tolva
