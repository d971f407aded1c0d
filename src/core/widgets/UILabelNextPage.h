// A page counter that flips from one number to the next.
#pragma once

#include "engine/scene/Control.h"

namespace Tolva {

class Animator;
class Label;

// Template: Labels "LastLabel" and "NextLabel" and an animator with the state "Next".
class UILabelNextPage final : public Component {
public:
    void SetPlayNextPage(int Num);

private:
    Control<Label> LastLabel{this, "LastLabel"};
    Control<Label> NextLabel{this, "NextLabel"};
    Control<Animator> ani{this};
};

}  // namespace Tolva
