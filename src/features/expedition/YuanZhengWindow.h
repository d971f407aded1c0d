// The expedition: a card goes away for eight hours for five expedition coins and comes back with a reward. Its second
// tab is the album of the photos found, by picture group.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

class PictItem;

enum class YuanZhengEvent {
    Close = 0,
    ChooseCard = 2,  // IDType: the card shown, 0 for none.
    Claimed = 3,     // Text: an ExpeditionReward's text.
    Start = 4,       // IDType: the card.
    Help = 5,
    OpenAlbum = 6,  // IDType: the picture group.
    TooFewCoins = 7,
    FinishNow = 8,
};

class YuanZhengWindow final : public UserControl {
public:
    static constexpr int ExpeditionTab = 0, AlbumTab = 1;

    void InitWindow(int type);
    // The expedition tab from the record.
    void RefreshWinodw();
    void SetCardId(int cardid);
    void Claim();

    int CurCardid = 0;  // The card shown on the expedition tab.

private:
    void InitializeComponent() override;
    void Update() override;
    void OnPlay();
    void BuildAlbum();
    void ShowCard(int cardid);

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> HelpBtn{this, "HelpBtn"};
    Control<Button> YZTabBtn{this, "YZTabBtn"};
    Control<Sprite> YZTabSprite{this, "YZTabSprite"};
    Control<Label> YZTabLabel{this, "YZTabLabel"};
    Control<Button> PictTabBtn{this, "PictTabBtn"};
    Control<Sprite> PictTabSprite{this, "PictTabSprite"};
    Control<Label> PictTabLabel{this, "PictTabLabel"};
    Control<Node> YZObj{this, "YZObj"};
    Control<Node> PictObj{this, "PictObj"};

    Control<Label> YZGoldLabel{this, "YZGoldLabel"};
    Control<Node> TimeObj{this, "TimeObj"};
    Control<Label> TimeLabel{this, "TimeLabel"};
    Control<Node> CardMask{this, "CardMask"};
    Control<Picture> CardTexture{this, "CardTexture"};
    Control<Button> CardBtn{this, "CardBtn"};
    Control<Node> HintObj{this, "HintObj"};
    Control<Button> PlayBtn{this, "PlayBtn"};
    Control<Label> PlayLabel{this, "PlayLabel"};
    Control<Button> GetBtn{this, "GetBtn"};
    Control<Label> GetLabel{this, "GetLabel"};
    Control<Node> CostObj{this, "CostObj"};
    Control<Label> CostLabel{this, "CostLabel"};
    Control<Node> ChangeObj{this, "ChangeObj"};
    Control<Label> ChangeLabel{this, "ChangeLabel"};

    Control<Grid> PictGrid{this, "PictGrid"};
    Controls<PictItem> PictLists{this, "PictLists"};

    bool canEnd = true;  // Idle: the countdown rests.
    float _time = 0;
};

}  // namespace Tolva
