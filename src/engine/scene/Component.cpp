/*
 * Keeps the registry of component types, found by name or by C++ type, and the part of Component
 * that decides when it runs. Enabling, waking and the node's activity meet in RefreshRunning,
 * which calls the hooks. Coroutines and delayed actions all end in RoutineScheduler::Start with
 * the component as their owner.
 */
#include <map>
#include <typeindex>

#include "engine/anim/Tween.h"
#include "engine/base/Faults.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"

namespace Tolva {
namespace {

struct TypeRegistry {
    std::map<std::string, ComponentType, std::less<>> byName;
    // Points into byName, which works because a std::map never moves its elements when others are
    // added.
    std::map<std::type_index, const ComponentType*> byType;
};

TypeRegistry& Types() {
    // Made on first use, so types can register during static initialisation in whatever order that
    // runs.
    static TypeRegistry registry;
    return registry;
}

// A lambda coroutine reads its captures from the lambda object, not from its own frame. Holding
// the function as a parameter here keeps that object alive until the awaited routine ends.
Routine RunKeepingCaptures(std::function<Routine()> body) {
    co_await body();
}

Routine RunAfter(float seconds, std::function<void()> action) {
    co_await Wait::Seconds(seconds);
    if (action) action();
}

}  // namespace

bool ComponentType::Register(ComponentType type) {
    // Registering a name again overwrites the element in place, so older pointers to it stay valid
    // but see the new type.
    const ComponentType& stored = Types().byName[type.name] = type;
    Types().byType[*type.type] = &stored;
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Find(const std::type_info& type) {
    const auto found = Types().byType.find(type);
    return found == Types().byType.end() ? nullptr : found->second;
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool running = awake_ && enabled_ && node_->IsActiveInHierarchy();
    // Only a change of the combined state goes on: disabling a component whose node is inactive
    // calls no hook. The new state is stored before the hook runs, so a nested call compares
    // against it.
    if (std::exchange(running_, running) == running) return;
    if (running) Scene::Schedule(*this);
    Faults::Guard([&] { running ? OnEnable() : OnDisable(); });
}

void Component::SetActive(bool active) {
    node_->SetActive(active);
}
bool Component::IsActiveSelf() const {
    return node_->IsActiveSelf();
}
Vec2 Component::GetLocalPosition() const {
    return node_->GetLocalPosition();
}
void Component::SetLocalPosition(Vec2 position) {
    node_->SetLocalPosition(position);
}
Vec2 Component::GetPosition() const {
    return node_->GetPosition();
}
void Component::SetPosition(Vec2 world) {
    node_->SetPosition(world);
}
void Component::SetLocalScale(float scale) {
    node_->SetLocalScale(scale);
}
void Component::DestroyNode() {
    node_->Destroy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return RoutineScheduler::Start(*this, std::move(routine));
}

RoutineHandle Component::StartCoroutine(std::function<Routine()> body) {
    return StartCoroutine(RunKeepingCaptures(std::move(body)));
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    // RunAfter holds its action as a parameter, in its own frame, and so needs no wrapper.
    return StartCoroutine(RunAfter(seconds, std::move(action)));
}

void Component::StopAllCoroutines() {
    RoutineScheduler::StopAll(*this);
}

TweenFactory Component::Tweens() {
    return TweenFactory(this);
}

}  // namespace Tolva
