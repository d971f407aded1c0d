// Behaviour attached to a node. Include "engine/scene/Node.h" to use one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Routine.h"

namespace Tolva {

class Attributes;
class Collider;
class ControlBinding;
class TweenFactory;
struct AnimationEvent;

// Hooks are listed in the order they first run. What a hook throws is reported as a fault and the frame goes on.
class Component : public Object {
public:
    // Reads the component's settings from its template element. Other components may not exist yet.
    virtual void Configure(const Attributes&) {}
    // Only in a copy of a subtree, after Configure: takes over what has changed in `original` since it was made.
    virtual void CopyStateFrom(const Component& /*original*/) {}
    // The creation hook. Runs inside the factory call, also on inactive nodes, children first, with controls bound.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, at the start of the first frame in which the component is active and enabled.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    // For the components beside a Trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // For the entry component: runs before every Update.
    virtual void EarlyUpdate() {}
    virtual void Update() {}
    // For the components beside an Animator. Gives whether the event was meant for this one.
    virtual bool OnAnimationEvent(const AnimationEvent&) { return false; }
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    // Parents first; the whole subtree is still intact.
    virtual void OnDestroy() {}

    Node& GetNode() const { return *node_; }
    template <class T>
    Ref<T> GetComponent() const;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    bool IsActiveAndEnabled() const { return running_; }

    // Shorthands for the same operations on the node.
    void SetActive(bool active);
    bool IsActiveSelf() const;
    Vec2 GetLocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 GetPosition() const;
    void SetPosition(Vec2 world);
    void SetLocalScale(float scale);
    void DestroyNode();

    // Runs the routine to its first wait. It ends when this component is destroyed or its node is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    // The form for lambdas: keeps the captures alive for as long as the routine runs.
    RoutineHandle StartCoroutine(std::function<Routine()> body);
    // Runs `action` after `seconds` of game time, as a routine of this component.
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopAllCoroutines();

    // Makes tweens that end with this component or with their target ("engine/anim/Tween.h").
    TweenFactory Tweens();

    // What follows is for the engine.

    enum Phase { FixedPhase, EarlyPhase, UpdatePhase, LatePhase, PhaseCount };

private:
    friend class ControlBinding;
    friend class Node;
    friend class RoutineScheduler;
    friend class Scene;
    template <class T, class... Args>
    friend std::unique_ptr<Component> MakeComponent(Args&&... args);

    void RefreshRunning();

    Node* node_ = nullptr;
    std::vector<ControlBinding*> unboundControls_;
    uint8_t phases_ = 0;  // One bit for each per-frame hook that the class overrides.
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool scheduled_ = false;
    bool hasRoutines_ = false;
};

using ComponentTest = bool (*)(const Component&);

template <class T>
bool IsComponentOf(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

// Notes which per-frame hooks T overrides, so that an idle component costs nothing. An inherited hook has the type of
// Component's own; an override has another type or cannot be named from here. `args` go to T's constructor.
template <class T, class... Args>
std::unique_ptr<Component> MakeComponent(Args&&... args) {
    using Inherited = void (Component::*)();
    constexpr bool noFixed = requires {
        { &T::FixedUpdate } -> std::same_as<Inherited>;
    };
    constexpr bool noEarly = requires {
        { &T::EarlyUpdate } -> std::same_as<Inherited>;
    };
    constexpr bool noUpdate = requires {
        { &T::Update } -> std::same_as<Inherited>;
    };
    constexpr bool noLate = requires {
        { &T::LateUpdate } -> std::same_as<Inherited>;
    };
    std::unique_ptr<Component> component(new T(std::forward<Args>(args)...));
    component->phases_ = !noFixed << Component::FixedPhase | !noEarly << Component::EarlyPhase |
                         !noUpdate << Component::UpdatePhase | !noLate << Component::LatePhase;
    return component;
}

struct ComponentType {
    std::string name;
    const std::type_info* type;
    std::unique_ptr<Component> (*create)();

    static bool Register(ComponentType type);
    // Null when there is none.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
};

// Lets templates name the class. Write it once, in the class's source file.
#define TOLVA_COMPONENT(Class)                             \
    [[maybe_unused]] static const bool registered##Class = \
        ::Tolva::ComponentType::Register({#Class, &typeid(Class), &::Tolva::MakeComponent<Class>})

}  // namespace Tolva
