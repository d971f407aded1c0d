// A label that counts up to a number, one step a frame once its first wait is over.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Control.h"

namespace Tolva {

class Label;

// Template: on or above a Label "txtLabel"; waitTime="0.1".
class UILabelNumberAni final : public Component {
public:
    // Shows the prefix and 0, ready to count to `num`.
    void InitNumberAni(std::string fstr, int num);
    void CanLabelNumberPlay() { canPlay = true; }
    // For an animation event of the template.
    void PlayMyCallBack();

    std::function<void()> MyCallBack;
    float waitTime = 0.1f;

    void Configure(const Attributes& attributes) override;
    void Update() override;

private:
    Control<Label> txtLabel{this, "txtLabel"};
    std::string FirstLabelStr;
    int Number = 0;
    // Never reset: once past the first wait, every frame counts one more.
    float time = 0;
    int nextNum = 0;
    bool canPlay = false;
};

}  // namespace Tolva
