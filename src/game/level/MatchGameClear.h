// The window of a cleared level. Filling it records the clear, so that leaving by any button keeps it.
#pragma once

#include "core/ui/UserControl.h"
#include "data/levels/GameMatchLevel.h"

namespace Tolva {

class Live2DAniManager;

enum class ClearEvent { Home = 0, Next = 1, Reward = 2, HideSkip = 3 };

class MatchGameClear final : public UserControl {
public:
    void InitGameClearWindow(EnterUIMatchType UIMatchType, int getGold);

private:
    void InitializeComponent() override;
    Routine ShowLight();
    Routine CountUp(int gold);

    Control<Label> LevelValue{this, "LevelValue"};
    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> NextBtn{this, "NextBtn"};
    Control<Label> NumberAni{this, "NumberAni"};
    Control<Node> ClearObj{this, "ClearObj"};
    Control<Node> LevelClearObj{this, "LevelClearObj"};
    Control<Live2DAniManager> ModelAni{this, "ModelAni"};
    Control<Node> LightCirle{this, "LightCirle"};

    bool canEnd = false;
    EnterUIMatchType _UIMatchType = EnterUIMatchType::NONE;
};

}  // namespace Tolva
