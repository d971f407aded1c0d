/*
 * Takes components through their life, from Awake to OnDestroy. Wake binds controls and runs
 * Awake; Schedule queues a component, and RunStartHooks enters it in the list of each phase it
 * uses before running Start. RunPhase then calls that phase's hook on the members that are
 * running. Doom only queues a node, and CollectDestroyed does the removal. The queues hold Refs
 * that are tested before use, because a hook may destroy what is still queued.
 */
#include "engine/scene/Scene.h"

#include <array>

#include "engine/base/Faults.h"
#include "engine/scene/Control.h"
#include "engine/scene/RoutineScheduler.h"

namespace Tolva {
namespace {

// Indexed by the Component::Phase value given to RunPhase, so the order here must match that enum.
constexpr std::array PhaseHooks{&Component::FixedUpdate, &Component::EarlyUpdate, &Component::Update,
                                &Component::LateUpdate};

std::vector<Ref<Component>> awaitingStart;
std::array<std::vector<Ref<Component>>, Component::PhaseCount> phaseMembers;
std::vector<Ref<Node>> doomed;

void CollectChildrenFirst(const Node& node, std::vector<Ref<Component>>& components) {
    for (const auto& child : node.Children()) CollectChildrenFirst(*child, components);
    for (const auto& component : node.Components()) components.emplace_back(component.get());
}

}  // namespace

Node& Scene::Root() {
    static Node* root = new Node("");
    return *root;
}

void Scene::Wake(Node& subtree) {
    std::vector<Ref<Component>> components;
    CollectChildrenFirst(subtree, components);
    Wake(components);
}

void Scene::Wake(Component& component) {
    Wake(std::vector<Ref<Component>>{component});
}

void Scene::Wake(const std::vector<Ref<Component>>& components) {
    // All controls are bound before the first Awake, so an Awake hook can use another component of
    // the same batch. The exchange empties each list, so a second Wake binds nothing again.
    for (const Ref<Component>& component : components) {
        for (ControlBinding* control : std::exchange(component->unboundControls_, {})) control->Bind(*component);
    }
    for (const Ref<Component>& component : components) {
        // Set before the hook runs, so a Wake made from inside Awake does not run it twice.
        if (std::exchange(component->awake_, true)) continue;
        Faults::Guard([&] { component->Awake(); });
        component->RefreshRunning();
    }
}

void Scene::Schedule(Component& component) {
    if (!std::exchange(component.scheduled_, true)) awaitingStart.emplace_back(component);
}

void Scene::RunStartHooks() {
    // The size is read anew each time: a component scheduled by a Start hook is started in this
    // same call.
    for (size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i].Get();
        if (!component) continue;
        if (!component->running_) {
            // Lets a later Schedule queue it again. For a component that does start, the flag
            // stays set, which keeps it from entering the phase lists twice.
            component->scheduled_ = false;
            continue;
        }
        for (int phase = 0; phase < Component::PhaseCount; ++phase) {
            // The shift binds tighter than the &: with phases_ at 5, binary 101, the component
            // joins phases 0 and 2.
            if (component->phases_ & 1 << phase) phaseMembers[phase].emplace_back(component);
        }
        Faults::Guard([&] { component->Start(); });
    }
    awaitingStart.clear();
}

void Scene::RunPhase(Component::Phase phase) {
    std::vector<Ref<Component>>& members = phaseMembers[phase];
    std::erase_if(members, [](const Ref<Component>& member) { return !member; });
    for (const Ref<Component>& member : members) {
        // Looked up again although the list was just purged, since an earlier hook in this loop
        // may have destroyed it.
        Component* component = member.Get();
        if (component && component->running_) Faults::Guard([&] { (component->*PhaseHooks[phase])(); });
    }
}

void Scene::Doom(Node& node) {
    doomed.emplace_back(node);
}

// A component may have started routines, or made awake children, as early as Configure; none of that may outlive it.
// Routines are only marked here, since a routine may be what is instantiating this subtree.
void Scene::Discard(Node& node) {
    for (const Ref<Component>& component : node.GetComponentsInChildren<Component>()) {
        if (component->awake_) {
            component->enabled_ = false;
            component->RefreshRunning();
            Faults::Guard([&] { component->OnDestroy(); });
        }
        component->StopAllCoroutines();
    }
    node.Detach();
}

void Scene::Remove(Node& node) {
    for (const Ref<Component>& component : node.GetComponentsInChildren<Component>()) {
        // A hook run earlier in this loop may have moved the component's node out of the subtree,
        // which spares it.
        if (!component->GetNode().IsInside(node)) continue;
        component->enabled_ = false;
        component->RefreshRunning();
        if (component->awake_) Faults::Guard([&] { component->OnDestroy(); });
    }
    // Those hooks may have started routines, and routines must end while their owners still exist.
    for (const Ref<Component>& component : node.GetComponentsInChildren<Component>()) component->StopAllCoroutines();
    RoutineScheduler::Sweep();
    node.Detach();
}

// Must not be called from inside a routine: Sweep may free that routine, and a coroutine can only
// be destroyed while suspended.
void Scene::CollectDestroyed() {
    // Nodes doomed by the OnDestroy hooks are appended and removed in the same call.
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (Node* node = doomed[i].Get()) Remove(*node);
    }
    doomed.clear();
    RoutineScheduler::Sweep();
}

void Scene::Clear() {
    while (Root().GetChildCount() > 0) {
        Root().GetChild(Root().GetChildCount() - 1)->Destroy();
        CollectDestroyed();
    }
    awaitingStart.clear();
    for (auto& members : phaseMembers) members.clear();
}

}  // namespace Tolva
