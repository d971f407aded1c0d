// A goal of a level: the piece to collect and how many.
#pragma once

#include "engine/Widgets.h"

namespace Tolva {

class Animator;

class CollectItem final : public Component {
public:
    void SetCollectAni();

    Control<Sprite> Icon{this, "Icon"};
    Control<Label> label{this, "label"};

private:
    Control<Animator> animator{this, "", Optional};
};

}  // namespace Tolva
