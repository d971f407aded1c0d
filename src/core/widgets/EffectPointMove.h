// Moves an effect round a loop of marker points, each leg at a random pace.
#pragma once

#include <vector>

#include "engine/scene/Control.h"

namespace Tolva {

// Template: a node "EffectObj" and markers with list="ListObj", in the order of the loop.
class EffectPointMove final : public Component {
public:
    int GetIndex() const { return Index; }

    void Start() override;

private:
    void MoveLeg(int leg);

    Control<Node> EffectObj{this, "EffectObj"};
    Controls<Node> ListObj{this, "ListObj", Optional};
    std::vector<Vec2> ListVec;
    int Index = 0;
    bool isPlay = false;
};

}  // namespace Tolva
