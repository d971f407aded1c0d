// The level-start window: the level's number and goals, the four start boosters, and the win streak's bonus.
#pragma once

#include <array>
#include <vector>

#include "core/tables/RowPtr.h"
#include "core/ui/UserControl.h"
#include "data/levels/GameMatchLevel.h"
#include "data/levels/MatchData.h"

namespace Tolva {

class CollectItem;
class EnterMatchPropItem;

enum class EnterMatchEvent { Close = 0, Play = 1, BuyBooster = 2, StreakHelp = 3 };

class EnterMatchWindow final : public UserControl {
public:
    void InitData(const MatchData& matchData, RowPtr<GameMatchLevel> CurMatchLevelData);
    // Redraws the slots after a change of goods.
    void RefreshGoodsNums();
    // A free booster's buff: while it runs its slot is chosen and shows the time left.
    void ShowBuff(int goodsId, int secondsLeft);

    // The goods chosen for the start, in the order chosen.
    std::vector<int> SelectPorpList;

private:
    void InitializeComponent() override;
    void ShowGoals(const MatchData& matchData, const GameMatchLevel* level);
    void ShowStreak();
    void OnSlotEvent(const DPSelectedItemEventArgs& args);
    bool Locked(size_t slot) const;

    MatchData _matchData;
    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Sprite> CloseBtnBg{this, "CloseBtn"};
    Control<Button> PlayBtn{this, "PlayBtn"};
    Control<Node> NewPlayObj{this, "NewPlayObj"};
    Control<Label> LevelLabel{this, "LevelLabel"};
    Control<Grid> GoalGrid{this, "GoalGrid"};
    Controls<CollectItem> ItemPrefab{this, "ItemPrefab"};
    Controls<EnterMatchPropItem> PropItem{this, "PropItem"};
    Control<Picture> UpTexture{this, "UpTexture"};
    Control<Picture> MidTexture{this, "MidTexture"};

    Control<Node> ActivirtyObj{this, "ActivirtyObj"};
    Control<Label> ActivityNameLabel{this, "ActivityNameLabel"};
    std::array<Control<Node>, 4> StreakSegments{
        Control<Node>(this, "LeftSliderObj"), Control<Node>(this, "MidSliderObj"),
        Control<Node>(this, "RightSliderObj"), Control<Node>(this, "EndSliderObj")};
    Control<Grid> GoodGrid{this, "GoodGrid"};
    Controls<Sprite> GoodsSprites{this, "GoodsSprites"};
    Control<Button> ActivityHelpBtn{this, "ActivityHelpBtn"};
};

}  // namespace Tolva
