// Owns every node and runs the components' hooks.
#pragma once

#include "engine/scene/Node.h"

namespace Tolva {

class Scene {
public:
    // The nameless parent of the nodes at the top of the scene.
    static Node& Root();

    // What follows is for the engine.

    // Binds the controls of the components that are not awake yet, then runs their Awake and OnEnable.
    static void Wake(Node& subtree);
    static void Wake(Component& component);
    static void Schedule(Component& component);
    static void Doom(Node& node);
    // Removes a subtree that never woke.
    static void Discard(Node& node);

    static void RunStartHooks();
    static void RunPhase(Component::Phase phase);
    static void CollectDestroyed();
    static void Clear();

private:
    static void Wake(const std::vector<Ref<Component>>& components);
    static void Remove(Node& node);
};

}  // namespace Tolva
