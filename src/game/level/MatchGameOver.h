// The window of a level out of moves: more moves for gold, at a price that rises with each continue, or give up.
#pragma once

#include <array>

#include "core/ui/UserControl.h"
#include "data/levels/GameMatchLevel.h"

namespace Tolva {

enum class OverEvent { GiveUp = 0, Continue = 1 };  // Continue: IDType is the price.

class MatchGameOver final : public UserControl {
public:
    void InitGameOverWindow(EnterUIMatchType UIMatchType, int reviveCount);
    // The price in the colour of what the player can pay.
    void RefreshWindow();
    // The back key: the player has to choose.
    void ReturnWinodow();

    int ReviceGold = 0;

private:
    void InitializeComponent() override;

    Control<Label> LevelValue{this, "LevelValue"};
    Control<Label> LeftReviveLabel{this, "LeftReviveLabel"};
    Control<Label> ReviveLabelValue{this, "ReviveLabelValue"};
    Control<Label> RightReviveLabel{this, "RightReviveLabel"};
    Control<Grid> AddGoodGrid{this, "AddGoodGrid"};
    Controls<Sprite> AddGoodLists{this, "AddGoodLists"};
    Control<Label> goldLabel{this, "goldLabel"};
    Control<Button> ResetBtn{this, "ResetBtn"};
    Control<Button> ReviveBtn{this, "ReviveBtn"};
    Control<Label> ReviceLabel{this, "ReviceLabel"};
    Control<Label> ReviceGoldLabel{this, "ReviceGoldLabel"};
    Control<Label> ResetBtnLabel{this, "ResetBtnLabel"};
    Control<Label> ReviveBtnLabel{this, "ReviveBtnLabel"};
    Control<Node> rewardSlider{this, "rewardSlider", Optional};

    bool isEnd = false;
    EnterUIMatchType _uiMatchType = EnterUIMatchType::NONE;
};

}  // namespace Tolva
