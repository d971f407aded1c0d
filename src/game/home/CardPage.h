// The home screen's card page: a three-slot carousel of the cards over the viewed card's character, with the buttons
// to make it the partner, read its stories, see its profile and switch its form. It also keeps the character that
// the main view shows.
#pragma once

#include <vector>

#include "core/tables/RowPtr.h"
#include "data/player/CardData.h"
#include "data/tables/Cards.h"
#include "game/home/HomePage.h"

namespace Tolva {

class Animator;
class CardSelectItem;
class Picture;
class UIMoveItem;
class UIScaleItem;

class CardPage final : public HomePage {
public:
    void InitLive2D();
    // 0 is the partner.
    void SelectCardWindow(int cardId);
    // For the main view: goes back to the partner when another card is being viewed, and restarts the idle motion.
    void ShowPartner();
    // The character of `cd`, in the viewed card's form.
    void SwitchCardAnimal();
    // That card's character in its owned form, then the page.
    void ToSelectCard(int cardId);
    // Makes that card the viewed one and shows its character.
    void RefreshLive2D(int cardId);
    void ReLive2DAction();
    // The carousel, badges, buttons and red dots. The carousel clips call it through their event.
    void RefreshCard();
    // The next card; RightMove the previous one.
    void LeftMove();
    void RightMove();
    // The viewed card's favour has reached its form switch.
    bool SwitchChangeBtnIconActive() const;

    // The owned card being viewed, or a record of the card as the player would get it, not stored.
    CardData CurCardData() const;

    RowPtr<CardDataVO> cd;  // The card whose character is shown.
    int CurCardid = 0;      // The card being viewed.
    int CurCardSelectIndex = 1;
    bool isShow = true;  // False while the character fills the screen.
    std::vector<Ref<CardSelectItem>> ListItem;

    Control<Button> LeftCardBtn{this, "LeftCardBtn"};
    Control<Button> RightCardBtn{this, "RightCardBtn"};
    Control<Button> TongXingBtn{this, "TongXingBtn"};
    Control<Button> WuyuBtn{this, "WuyuBtn"};
    Control<Button> GerenqingbaoBtn{this, "GerenqingbaoBtn"};
    Control<Button> ChangeCardBtn{this, "ChangeCardBtn"};
    Control<Button> HideCardBtn{this, "HideCardBtn"};
    Control<Button> ShowCardBtn{this, "ShowCardBtn"};
    Control<Sprite> CardSelectIcon{this, "CardSelectIcon"};
    Control<Label> TongXingLabel{this, "TongXingLabel"};
    Control<Node> WuYuRedObj{this, "WuYuRedObj"};
    Control<Node> GerenqingbaoRedObj{this, "GerenqingbaoRedObj"};
    Control<Node> ChangeCardRedObj{this, "ChangeCardRedObj"};
    Control<Picture> TongXingBtnbg{this, "TongXingBtnbg"};
    Control<Picture> ChangeCardBtnbg{this, "ChangeCardBtnbg"};
    Control<Sprite> ChangeCardBtnIcon{this, "ChangeCardBtnIcon"};
    Control<Animator> CardSelectAni{this, "CardSelectAni"};

private:
    void Awake() override;
    void RedDots(const CardData& card);
    // The slots in their first order and the carousel at rest on its middle phase, ready for a move. Hiding the
    // carousel ends its clip and puts the slots back where the template has them, so it stands again once shown.
    void StandCarousel();
    // Shows what the full-screen view hid, with the viewed card in the middle slot.
    void ShowPage();
    void Rotate(bool left);
    bool Moving() const;
    void OnPartner();
    void OnTransform();
    void OnFullScreen();
    void OnBackFromFullScreen();
    void ShowFiveButtons(bool show);
    void FillSide(CardSelectItem& slot, int index, int cardId);

    Control<UIScaleItem> CardObj{this, "CardObj"};
    Control<Node> CardTitleObj{this, "CardTitleObj"};
    Control<Node> CardRightObj{this, "CardRightObj"};
    Control<Label> ChangeCardBtnLabel{this, "ChangeCardBtnLabel"};
    Control<Label> WuyuBtnLabel{this, "WuyuBtnLabel"};
    Control<Label> GerenqingbaoBtnLabel{this, "GerenqingbaoBtnLabel"};
    Control<Picture> WuyuBtnbg{this, "WuyuBtnbg"};
    Control<Picture> GerenqingbaoBtnbg{this, "GerenqingbaoBtnbg"};
    Control<Sprite> HideCardSprite{this, "HideCardSprite"};
    Controls<Node> HideObjLists{this, "HideObjLists"};
    Controls<CardSelectItem> Slots{this, "CardSelectSlots"};
    Controls<UIMoveItem> SlideButtons{this, "CardSlideButtons"};
};

}  // namespace Tolva
