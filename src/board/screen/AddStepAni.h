// The "+n" that pops up over the move counter when moves are added, and hides itself when its clip ends.
#pragma once

#include <functional>

#include "engine/Widgets.h"

namespace Tolva {

class AddStepAni final : public Component {
public:
    Control<Label> StepLabel{this, "StepLabel"};
    Control<Animator> m_Animator{this};
    // Runs once the clip has ended, before the widget hides.
    std::function<void()> action;

    // Shows "+n" and plays the clip "AddStepLabel".
    void SetStep(int n);
    // The clip's end event.
    void CloseStepObj();

    bool OnAnimationEvent(const AnimationEvent& event) override;
};

}  // namespace Tolva
