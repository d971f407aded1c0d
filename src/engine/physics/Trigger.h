// A box that reports each body entering it to OnTriggerEnter of the components on its node.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace Tolva {

// Overlap at activation counts as entry, and so does a body that is switched off and on again inside the box. The
// entries of one step come from a snapshot, top row first and each row from the left.
class Trigger final : public Box {
public:
    void OnEnable() override;
    void OnDisable() override;

    // For the engine.
    static void StepAll();
    static void AddBody(Collider& body);
    static void RemoveBody(Collider& body);

private:
    void Step();

    std::vector<Ref<Collider>> contacts_;
};

}  // namespace Tolva
