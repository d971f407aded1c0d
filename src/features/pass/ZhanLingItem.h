// One level of the battle pass: its number, whether it is reached, and the reward of each track with its state.
#pragma once

#include "core/ui/UserControl.h"
#include "features/events/EventRecords.h"

namespace Tolva {

class Animator;
struct BattlePassData;

// Raised to the window with `obj` = the row's ZhanLingItemData.
enum class ZhanLingItemEvent { First = 0, Second = 1 };

class ZhanLingItem final : public UserControl {
public:
    // Shows `data` against its table row.
    void InitData(const ZhanLingItemData& data, const BattlePassData& row, int reachedLevel);
    void PlayCreate();

    ZhanLingItemData Data;

    Control<Label> LevelLabel{this, "LevelLabel"};
    Control<Node> LeftOnParentObj{this, "LeftOnParentObj"};
    Control<Node> RightParentObj{this, "RightParentObj"};
    Control<Label> LeftGoodNum{this, "LeftGoodNum"};
    Control<Label> RightGoodNum{this, "RightGoodNum"};

private:
    void InitializeComponent() override;

    Control<Sprite> LevelGetBg{this, "LevelGetBg"};
    Control<Node> LevelGetObj{this, "LevelGetObj"};
    Control<Sprite> LeftGoodIcon{this, "LeftGoodIcon"};
    Control<Button> LeftOnClickBtn{this, "LeftOnClickBtn"};
    Control<Label> LeftOnClickBtnLabel{this, "LeftOnClickBtnLabel"};
    Control<Node> LeftLuckObj{this, "LeftLuckObj"}, LeftOnClickObj{this, "LeftOnClickObj"},
        LeftFinishObj{this, "LeftFinishObj"};
    Control<Sprite> RightGoodIcon{this, "RightGoodIcon"};
    Control<Button> RightOnClickBtn{this, "RightOnClickBtn"};
    Control<Label> RightOnClickBtnLabel{this, "RightOnClickBtnLabel"};
    Control<Node> RightLuckObj{this, "RightLuckObj"}, RightOnClickObj{this, "RightOnClickObj"},
        RightFinishObj{this, "RightFinishObj"};
    Control<Animator> animator{this, "", Optional};
};

}  // namespace Tolva
