/*
 * InitNumberAni sets the prefix and the goal but also halts any count; CanLabelNumberPlay has to
 * follow it to start Update counting.
 */
#include "core/widgets/UILabelNumberAni.h"

#include "engine/base/CallCopy.h"
#include "engine/scene/Time.h"
#include "engine/templates/Attributes.h"
#include "engine/widgets/Label.h"

namespace Tolva {

TOLVA_COMPONENT(UILabelNumberAni);

void UILabelNumberAni::Configure(const Attributes& attributes) {
    attributes.Read("waitTime", waitTime);
}

void UILabelNumberAni::InitNumberAni(std::string fstr, int num) {
    FirstLabelStr = std::move(fstr);
    nextNum = 0;
    Number = num;
    txtLabel->SetText(FirstLabelStr + "0");
    canPlay = false;
}

void UILabelNumberAni::Update() {
    if (!canPlay) return;
    time += Time::Delta();
    if (time <= waitTime) return;
    ++nextNum;
    txtLabel->SetText(FirstLabelStr + std::to_string(nextNum));
    if (nextNum < Number) return;
    // Brings back a count that overshot: with Number at 0 the step above reaches 1, and the same
    // call writes 0 again.
    nextNum = Number;
    txtLabel->SetText(FirstLabelStr + std::to_string(nextNum));
    canPlay = false;
}

void UILabelNumberAni::PlayMyCallBack() {
    CallCopy(MyCallBack);
}

}  // namespace Tolva
