// The four boosters under the board: their stock, the mask while one is chosen, the tap that fires the hammer, the
// row missile or the column strike at a cell, and the reshuffle booster's confirm button and whirlwind.
#pragma once

#include "board/model/Cell.h"
#include "data/levels/MatchData.h"
#include "engine/Widgets.h"

namespace Tolva {

class MatchManager;

// Goods ids of the four boosters, in slot order.
namespace BoosterGoods {
constexpr int Hammer = 900004;
constexpr int RowMissile = 900005;
constexpr int ColumnStrike = 900006;
constexpr int Reshuffle = 900007;
}  // namespace BoosterGoods

class BoosterBar final : public Component {
public:
    static constexpr int Goods[] = {BoosterGoods::Hammer, BoosterGoods::RowMissile, BoosterGoods::ColumnStrike,
                                    BoosterGoods::Reshuffle};

    void Init(MatchManager& board, const MatchSettings& level);
    // Chooses slot `type`, when the board is steady and play goes on.
    void ShowMaskProp(int type);
    void HidMaskProp();
    void RefreshProp();
    // The chosen booster's tap on a cell.
    void UseOn(Cell cell);
    // The whirlwind of the reshuffle booster; gives the length of its clip.
    float PlayWhirlwind();
    static int64_t Stock(int goodsId);
    // The world position of a slot's picture, where a booster's effect starts.
    Vec2 SlotPosition(int type) const { return PropItems.at(type)->GetPosition(); }

private:
    void OnSlot(int type);
    void ConfirmReshuffle();
    bool Spend(int type);

    Controls<Button> PropItems{this, "PropItems"};
    Controls<Label> PropCounts{this, "PropCounts"};
    Controls<Node> PropLocks{this, "PropLocks"};
    Controls<Node> PropLucks{this, "PropLucks"};
    Controls<Node> PropObj{this, "PropObj"};
    Control<Node> PropDetailRoot{this, "PropDetailRoot"};
    Controls<Node> PropDetails{this, "PropDetails"};
    Controls<Label> PropDetailTexts{this, "PropDetailTexts"};
    Controls<Label> PropDetailNums{this, "PropDetailNums"};
    Control<Node> Mask{this, "Mask"};
    Control<Button> MaskBtn{this, "MaskBtn"};
    Control<Button> MaskPropBoard{this, "MaskPropBoard"};
    Control<Node> PropBtnObj{this, "PropBtnObj"};
    Control<Button> PropBoard{this, "PropBoard"};
    Control<Node> Swap{this, "Swap"};
    Control<Animator> SwapAni{this, "Swap"};

    Ref<MatchManager> board_;
    bool disabled_[4] = {};
};

}  // namespace Tolva
