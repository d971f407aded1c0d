// An object of the scene: a named transform with children and components. The scene owns it; hold it by Ref.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Tolva {

class Collider;
class Drawable;
class Panel;
struct NodeDescription;

class Node final : public Object {
public:
    // An empty, active node under `parent`, or at the top of the scene.
    static Ref<Node> Create(std::string name, NodeRef parent = {});

    // Takes effect at the end of the frame; whatever is a child then goes with it.
    void Destroy();
    bool IsBeingDestroyed() const { return doomed_; }

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The names from the top of the scene down to this node, joined by "/".
    std::string GetPath() const;

    int GetLayer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // An inactive node hides its subtree, stops its routines and clips, and gets no per-frame hooks.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }

    // Empty for a node at the top of the scene.
    Ref<Node> GetParent() const;
    // Becomes the last child of `parent` and keeps its local transform.
    void SetParent(NodeRef parent);
    void SetParentKeepingWorld(NodeRef parent);
    bool IsInside(const Node& ancestor) const;
    int GetChildCount() const { return static_cast<int>(children_.size()); }
    Ref<Node> GetChild(int index) const;
    // A copy, safe to walk while children come and go.
    std::vector<Ref<Node>> GetChildren() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // The nearest descendant of that name, or empty. "Row/Icon" is the nearest "Icon" inside the nearest "Row".
    Ref<Node> Find(std::string_view path) const;

    Vec2 GetLocalPosition() const { return position_; }
    void SetLocalPosition(Vec2 position) { position_ = position; }
    void SetLocalX(float x) { position_.x = x; }
    void SetLocalY(float y) { position_.y = y; }
    Vec2 GetLocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale) { scale_ = scale; }
    void SetLocalScale(float scale) { scale_ = {scale, scale}; }
    float GetRotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }
    Affine GetLocalTransform() const { return Affine::From(position_, rotation_, scale_); }

    Affine GetWorldTransform() const;
    Vec2 GetPosition() const { return GetWorldTransform().origin; }
    void SetPosition(Vec2 world);
    Vec2 TransformPoint(Vec2 local) const { return GetWorldTransform().Point(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return GetWorldTransform().Inverse().Point(world); }

    // Depth and z add up along the ancestors as far as the nearest Panel. Inside a panel a greater depth is in front,
    // then a smaller z, then what comes later in the tree.
    int GetDepth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    float GetZ() const { return z_; }
    void SetZ(float z) { z_ = z; }

    // The opacity of the whole subtree.
    float GetAlpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    // The component's controls are bound and its Awake has run when this returns. `args` go to T's constructor, so a
    // class that only its own factory may make takes a key that only it can name.
    template <class T, class... Args>
        requires std::constructible_from<T, Args...>
    Ref<T> AddComponent(Args&&... args) {
        return static_cast<T*>(&AddAwake(MakeComponent<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    // The searches include this node and inactive ones, and give an empty Ref when they find nothing.
    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(FindComponent(&IsComponentOf<T>));
    }
    template <class T>
    Ref<T> GetComponentInChildren() const {
        return static_cast<T*>(FindComponentBelow(&IsComponentOf<T>));
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return static_cast<T*>(FindComponentAbove(&IsComponentOf<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> found;
        for (Component* component : CollectComponents(&IsComponentOf<T>)) found.push_back(static_cast<T*>(component));
        return found;
    }
    // The T on the descendant at `path`; throws when there is none.
    template <class T>
    Ref<T> Get(std::string_view path) const {
        return static_cast<T*>(&RequireComponent(path, &IsComponentOf<T>, typeid(T)));
    }

    // What follows is for the engine.

    // The components that the draw-order walk looks for, kept here so that it need not search.
    struct Roles {
        Ref<Drawable> drawable;
        Ref<Collider> collider;
        Ref<Panel> panel;
    };
    Roles roles;
    // The template element this node was made from, if any.
    std::shared_ptr<const NodeDescription> description;

    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // The nearest node of the subtree, this one included, that passes the test.
    Node* FindNearest(const std::function<bool(const Node&)>& test) const;
    Component* FindComponent(ComponentTest test) const;
    // Adds a component that is neither bound nor awake; Scene::Wake does the rest.
    Component& Attach(std::unique_ptr<Component> component);
    // For a Configure hook whose component cannot work without a T beside it.
    template <class T>
    Ref<T> Need() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : Ref<T>(static_cast<T*>(&Attach(MakeComponent<T>())));
    }

private:
    friend class Scene;

    explicit Node(std::string name) : name_(std::move(name)) {}

    Component& AddAwake(std::unique_ptr<Component> component);
    Component* FindComponentBelow(ComponentTest test) const;
    Component* FindComponentAbove(ComponentTest test) const;
    std::vector<Component*> CollectComponents(ComponentTest test) const;
    Component& RequireComponent(std::string_view path, ComponentTest test, const std::type_info& type) const;
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void PropagateActivity(std::vector<Ref<Component>>& affected);

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float z_ = 0;
    float alpha_ = 1;
    int depth_ = 0;
    int layer_ = Layers::UI;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool doomed_ = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return GetNode().GetComponent<T>();
}

}  // namespace Tolva
