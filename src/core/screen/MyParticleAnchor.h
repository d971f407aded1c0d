// Keeps particle effects in proportion on screens broader than phones.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace Tolva {

// Scales the particle effects below it, from the scales that they had at first, on screens broader than phones.
class MyParticleAnchor final : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    struct Recorded {
        Ref<Node> node;
        Vec2 scale;
    };
    std::vector<Recorded> VecDict;
    double CurRation = 0;
};

}  // namespace Tolva
