// Small views of the collect event: a reward cell, and a mark that plays its show animation whenever it appears.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

class Animator;

class ActivityGiftItemUI final : public UserControl {
public:
    int Index = 0;
    std::string Reward;

private:
    void InitializeComponent() override;

    Control<Button> OnClickBtn{this, "OnClickBtn"};
    Control<Sprite> IconSprite{this, "IconSprite"};
    Control<Label> IconLabel{this, "IconLabel"};
    Control<Node> LuckObj{this, "LuckObj"};
    Control<Label> LevelLabel{this, "LevelLabel"};
};

class ActivityCollectItem final : public Component {
public:
    void OnEnable() override;

private:
    Control<Sprite> sprite{this, "sprite", Optional};
    Control<Animator> ani{this, "ani", Optional};
};

}  // namespace Tolva
