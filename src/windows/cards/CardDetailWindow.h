// A card's page: its favour steps, with the reward of each reached step to claim once, and its profile.
#pragma once

#include <optional>

#include "core/tables/RowPtr.h"
#include "core/ui/UserControl.h"
#include "data/player/CardData.h"
#include "data/tables/Cards.h"

namespace Tolva {

class CommonItem;
class Picture;
class ProgressBar;
class WidgetRefreshPanel;

// Claim carries IDType = the step and GoodsID = the card.
enum class CardDetailEvent { Close = 0, Claim = 1 };

class CardDetailWindow final : public UserControl {
public:
    void RefreshCardDetail(int CardID);
    // Re-reads the owned card, then redraws the steps and the shown step.
    void RefreshWindow();
    void OnClickGetCardXld(int index);

    RowPtr<CardDataVO> cd;
    std::optional<CardData> cd1;
    int CurIndex = 0;
    Controls<CommonItem> CommItemLists{this, "CommItemLists"};

private:
    static constexpr int Steps = 5;

    void InitializeComponent() override;
    bool Coloured(int step) const;
    int Favour() const { return cd1 ? cd1->Favorable : 0; }
    void ShowFavour(bool favour);
    void ShowProfilePictures();

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> CloseBtn1{this, "CloseBtn1"};  // The favour view's.
    Control<Button> CloseBtn2{this, "CloseBtn2"};  // The profile's.
    Control<Button> ChangeDetailBtn{this, "ChangeDetailBtn"};
    Control<Sprite> ChangeDetailIcon{this, "ChangeDetailIcon"};
    Control<Button> ChangeXLDBtn{this, "ChangeXLDBtn"};
    Control<Node> DetailObj{this, "DetailObj"};
    Controls<Label> ProfileLabels{this, "ProfileLabels"};
    Control<Picture> Tex1{this, "Tex1"};
    Control<Picture> Tex2{this, "Tex2"};
    Control<Picture> Tex3{this, "Tex3"};
    Control<Picture> Tex4{this, "Tex4"};
    Control<Picture> Tex5{this, "Tex5"};
    Control<Picture> Tex6{this, "Tex6"};
    Control<Node> XLDObj{this, "XLDObj"};
    Control<Sprite> XldSprite{this, "XldSprite"};
    Control<Sprite> XldSpritebg{this, "XldSpritebg"};
    Control<Label> XldLabel{this, "XldLabel"};
    Control<ProgressBar> XldSlider{this, "XldSlider"};
    Control<Label> XldSliderLabel{this, "XldSliderLabel"};
    Control<Label> XldDesLabel{this, "XldDesLabel"};
    Control<Label> GetRewardLabel{this, "GetRewardLabel"};
    Control<Node> IconObj{this, "IconObj"};
    // The reward slot's own picture: the view switches have an "Icon" of their own.
    Control<Sprite> Icon{this, "IconObj/Icon"};
    Control<Button> GetBtn{this, "GetBtn"};
    Control<Button> LuckBtn{this, "LuckBtn"};
    Control<Label> LuckBtnLabel{this, "LuckBtnLabel"};
    Control<WidgetRefreshPanel> RefreshPanel{this, "RefreshPanel"};
    Control<Picture> xinlaiduTexture{this, "xinlaiduTexture"};
};

}  // namespace Tolva
