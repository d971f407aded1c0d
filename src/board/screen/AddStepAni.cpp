/*
 * Activates the widget before starting its clip; the clip's CloseStepObj event then runs the
 * callback and hides the widget, and events of other names are reported as unhandled.
 */
#include "board/screen/AddStepAni.h"

#include "engine/base/CallCopy.h"

namespace Tolva {

TOLVA_COMPONENT(AddStepAni);

void AddStepAni::SetStep(int n) {
    StepLabel->SetText("+" + std::to_string(n));
    GetNode().SetActive(true);
    m_Animator->Play("AddStepLabel");
}

void AddStepAni::CloseStepObj() {
    CallCopy(action);
    GetNode().SetActive(false);
}

bool AddStepAni::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name != "CloseStepObj") return false;
    CloseStepObj();
    return true;
}

}  // namespace Tolva
