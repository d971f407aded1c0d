/*
 * Drives the card carousel and the buttons for the viewed card. CurCardid names that card, cd is
 * the row of its character, and ListItem holds the slots from left to right. A swipe or an arrow
 * goes through LeftMove or RightMove, which change the character with RefreshLive2D and then turn
 * the slots with Rotate; the clip's event calls RefreshCard to fill the slots for the new card.
 * The partner and form buttons raise an event with a callback, and the player's cards change only
 * when that callback runs.
 */
#include "game/home/CardPage.h"

#include <algorithm>
#include <string>

#include "core/GameLog.h"
#include "core/Super.h"
#include "core/audio/CharacterVoice.h"
#include "core/character/Live2DAniManager.h"
#include "core/text/Languages.h"
#include "core/time/GameClock.h"
#include "core/ui/Pictures.h"
#include "core/widgets/SlideItems.h"
#include "core/widgets/WidgetSpriteAniEvent.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Goods.h"
#include "engine/anim/Animator.h"
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "game/home/GameMainUI.h"
#include "game/home/Partner.h"
#include "windows/cards/CardSelectItem.h"

namespace Tolva {
namespace {

constexpr int CardHelpPages = 1;
constexpr int PartnerText = 4003, MakePartnerText = 4002;
constexpr std::string_view ButtonPictures = "Language/Texture/";
constexpr std::string_view SlotNames[] = {"CardSelectItem1", "CardSelectItem2", "CardSelectItem3"};
constexpr std::string_view GreyLeft = "arrow-gray-L", GreyRight = "arrow-gray-R";

// Phase before a move, the phase after it and the clip that shows it.
struct CarouselStep {
    int from, to;
    std::string_view clip;
};
// The phase lives in CurCardSelectIndex. Three left moves from rest go from 1 to 0, to 2 and back
// to 1, playing LeftOne, LeftTwo and LeftThree. The right steps run the same cycle backwards, so a
// phase has exactly one clip for each direction.
constexpr CarouselStep LeftSteps[] = {{1, 0, "LeftOne"}, {0, 2, "LeftTwo"}, {2, 1, "LeftThree"}};
constexpr CarouselStep RightSteps[] = {{1, 2, "RightOne"}, {2, 0, "RightTwo"}, {0, 1, "RightThree"}};

int CardCount() {
    return static_cast<int>(Global::GetAllCardDataList().size());
}
// Relies on ids that run from 1 to the number of cards without gaps. With 12 cards, 12 is followed
// by 1, and PreviousCard leads from 1 back to 12.
int NextCard(int id) {
    return id >= CardCount() ? 1 : id + 1;
}
int PreviousCard(int id) {
    return id <= 1 ? CardCount() : id - 1;
}

std::optional<CardData> Owned(int cardId) {
    return Global::GetCurCardData(cardId);
}

// A card the player owns greets them in its own voice; one not yet owned is held still and silent.
void Greet(const Live2DAniManager& view, int cardId, std::string_view mood) {
    if (Owned(cardId)) CharacterVoice::Speak(view.GetAssetBundleName(), mood);
}

std::string NewChangeCardKey(int cardId) {
    return "NewChangeCard" + std::to_string(cardId);
}

std::string CardAtlas(std::string_view name) {
    return "CardAtlas/" + std::string(name);
}

bool Has(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// The arrow's sprite name doubles as the flag that blocks a move. A button without a Sprite counts
// as not grey.
bool ArrowIsGrey(const Button& button, std::string_view grey) {
    const auto sprite = button.GetNode().GetComponent<Sprite>();
    return sprite && sprite->GetSpriteName() == grey;
}

}  // namespace

TOLVA_COMPONENT(CardPage);

void CardPage::Awake() {
    // The names cross over because the moves are named after the way the slots travel: the left
    // arrow sends them right and brings in the previous card.
    LeftCardBtn->SetOnClick(WhileAlive([this] { RightMove(); }));
    RightCardBtn->SetOnClick(WhileAlive([this] { LeftMove(); }));
    TongXingBtn->SetOnClick(WhileAlive([this] { OnPartner(); }));
    WuyuBtn->SetOnClick(WhileAlive([this] {
        GameLog::Log("物语");
        Raise(HomeEvent::CardStories, {.IDType = CurCardid});
    }));
    GerenqingbaoBtn->SetOnClick(WhileAlive([this] {
        GameLog::Log("个人情报");
        RedDots(CurCardData());
        Raise(HomeEvent::CardProfile, {.IDType = CurCardid});
    }));
    ChangeCardBtn->SetOnClick(WhileAlive([this] { OnTransform(); }));
    HideCardBtn->SetOnClick(WhileAlive([this] { OnFullScreen(); }));
    ShowCardBtn->SetOnClick(WhileAlive([this] { OnBackFromFullScreen(); }));
    ShowCardBtn->GetNode().SetActive(false);
    if (const auto relay = CardSelectAni->GetNode().GetComponent<WidgetSpriteAniEvent>()) {
        relay->action = WhileAlive([this] { RefreshCard(); });
    }
    Global::GetTexture2D(WuyuBtnbg, "no18_story_OFF", ButtonPictures);
    Global::GetTexture2D(GerenqingbaoBtnbg, "no18_prof_OFF", ButtonPictures);
    ListItem.assign(Slots.begin(), Slots.end());
}

CardData CardPage::CurCardData() const {
    if (const auto owned = Owned(CurCardid)) return *owned;
    // isAnimal is 1 to agree with SwitchCardAnimal and FillSide, which also give a card that is
    // not owned its animal form.
    CardData placeholder{.Goodid = CurCardid, .ID = CurCardid, .isAnimal = 1, .number = 1};
    // Params holds the card's id as text; when it does not parse, CurCardid stands in.
    if (const auto goods = Global::GetGoodsCardDataVO(CurCardid))
        placeholder.ID = TryParseInt(goods->Params).value_or(CurCardid);
    placeholder.gettime = Global::GetCurUTCTime().ToString();
    return placeholder;
}

void CardPage::SelectCardWindow(int cardId) {
    Super::OpenHelpUIWindow("GetCard", CardHelpPages);
    Home().ShowView(HomeView::Cards);
    CardObj->SetIsShow(true);
    CardTitleObj->SetActive(true);
    CardRightObj->SetActive(true);
    for (const auto& slide : SlideButtons) slide->SetIsShow(true);

    // An id that the player does not own, or a missing partner, leaves CurCardid alone, so the
    // page opens on the card viewed last.
    const auto viewed = cardId == 0 ? PartnerCard() : Owned(cardId);
    if (viewed) CurCardid = viewed->ID;
    // RefreshCard fills ListItem by position, so the slots have to be in order before it runs.
    StandCarousel();

    RefreshLive2D(CurCardid);
    ReLive2DAction();
    RefreshCard();
    Home().EnterState(GameMainType::CardSelect);
    Raise(HomeEvent::CardsShown);
}

// Phase 1 belongs to the order CardSelectItem1, 2, 3. After one left move the list reads 2, 3, 1
// and the phase is 0, so the list, the clip and the index must be reset together; otherwise
// ListItem[1] would name a slot that stands at the side.
void CardPage::StandCarousel() {
    ListItem.clear();
    for (std::string_view name : SlotNames) {
        const auto slot =
            std::ranges::find_if(Slots, [&](const Ref<CardSelectItem>& s) { return s->GetNode().GetName() == name; });
        if (slot != Slots.end()) ListItem.push_back(*slot);
    }
    CardSelectAni->Play("Idle");
    CurCardSelectIndex = 1;
}

void CardPage::ShowPage() {
    for (const auto& node : HideObjLists) node->SetActive(true);
    StandCarousel();
    RefreshCard();
}

// Leaves CurCardid and cd as they are: only the character's view gets the new row, and the closing
// RefreshCard still fills the page for the viewed card.
void CardPage::ToSelectCard(int cardId) {
    const auto owned = Owned(cardId);
    const int form = owned && owned->isAnimal == 1 ? 1 : 0;
    const Ref<Live2DAniManager> view = Home().ModelAni;
    view->CD = Global::GetCardDataVO(cardId);
    if (!view->CD) return;
    view->SetAssetBundleName(form == 1 ? view->CD->Live2DModelC : view->CD->Live2DModelA);
    view->PlayState();
    view->PrepareAnimation = [](Ref<Object>) {};
    RefreshCard();
}

void CardPage::RefreshLive2D(int cardId) {
    // An id found neither here nor among the owned cards keeps CurCardid, and the rest of the
    // method then redraws the card already in view.
    for (const auto& row : Global::GetAllCardDataList()) {
        if (row->ID == cardId) {
            CurCardid = row->ID;
            break;
        }
    }
    if (const auto owned = Owned(cardId)) CurCardid = owned->ID;
    StorageManager::SaveRoleData(false);
    cd = Global::GetCardDataVO(CurCardid);
    if (!cd) return;
    // Reads both cd and CurCardid, so it has to follow their update.
    SwitchCardAnimal();
    RedDots(CurCardData());
    // The stored 1 keeps the dot lit across visits until OnTransform writes 0 after a switch of
    // form.
    ChangeCardRedObj->SetActive(Preferences::GetInt(NewChangeCardKey(CurCardid)) == 1);
}

void CardPage::ReLive2DAction() {
    const Ref<Live2DAniManager> view = Home().ModelAni;
    if (view && view->ModelAnimator) view->ModelAnimator->CrossFade(Live2DAniManager::IdleMotion, 0.25f);
}

void CardPage::RefreshCard() {
    // StandCarousel skips a slot that it cannot find; the list is then too short for the indexes
    // used below.
    if (ListItem.size() != std::size(SlotNames)) return;
    const CardData cur = CurCardData();
    const auto row = Global::GetCardDataVO(cur.ID);
    if (!row) return;
    // A swipe to the right pulls the left neighbour into the middle, hence the previous card.
    const auto handler = [this](const DPSelectedItemEventArgs& args) {
        if (args.As<CardSelectEvent>() == CardSelectEvent::SwipedRight) RightMove();
        if (args.As<CardSelectEvent>() == CardSelectEvent::SwipedLeft) LeftMove();
    };

    // Rotate has already turned the list, so index 1 is the slot now in the middle. With card 5 of
    // 12 in view, the three entries receive cards 4, 5 and 6.
    CardSelectItem& centre = *ListItem[1];
    centre.ReportTo(*this, handler);
    centre.cd = row;
    centre.gd = Global::GetGoodsCardDataVO(row->ID);
    centre.InitItem(1, cur.isAnimal == 1);
    centre.Lock->SetActive(false);

    const bool owned = Owned(cur.ID).has_value();
    if (owned) {
        const bool away = cur.isYuanZhenging == 1;
        CardSelectIcon->GetNode().SetActive(cur.Using == 1 || away);
        // The partner's mark is tested first, so a partner who is away still shows the check.
        if (cur.Using == 1)
            CardSelectIcon->SetSprite(CardAtlas("check"));
        else if (away)
            CardSelectIcon->SetSprite(CardAtlas("gogogo-green"));
        ChangeCardBtnIcon->SetSprite(CardAtlas(cur.isAnimal == 1 ? row->CardAnimalHead : row->CardHead));
    } else {
        CardSelectIcon->GetNode().SetActive(true);
        CardSelectIcon->SetSprite(CardAtlas("unlock"));
    }
    ShowFiveButtons(owned);
    centre.Mask->SetActive(!owned);
    centre.Lock->SetActive(!owned);

    Global::GetLanguagesStr(TongXingLabel, cur.Using == 1 ? PartnerText : MakePartnerText);
    // The label goes by Using alone, while the lit picture also requires that the partner is not
    // away.
    const bool partnerLook = cur.Using == 1 && cur.isYuanZhenging != 1;
    Global::GetTexture2D(TongXingBtnbg, partnerLook ? "no18_doukou_ON" : "no18_doukou_OFF", ButtonPictures);

    // Reaching the threshold is enough: at a BianShenNum of 30, favour 29 gives the grey picture
    // and 30 the one for the card's form. Grey does not disable the button; OnTransform makes the
    // comparison again.
    const bool canSwitch = cur.Favorable >= row->BianShenNum;
    Global::GetTexture2D(ChangeCardBtnbg,
                         !canSwitch          ? "no18_henshin_gray"
                         : cur.isAnimal == 1 ? "no18_henshin_OFF"
                                             : "no18_henshin_ON",
                         ButtonPictures);

    FillSide(*ListItem[0], 0, PreviousCard(cur.ID));
    FillSide(*ListItem[2], 2, NextCard(cur.ID));
    for (const auto& slot : ListItem) slot->ReportTo(*this, handler);

    ChangeCardBtnIcon->GetNode().SetActive(SwitchChangeBtnIconActive());
    RedDots(cur);
}

void CardPage::FillSide(CardSelectItem& slot, int index, int cardId) {
    slot.cd = Global::GetCardDataVO(cardId);
    if (!slot.cd) return;
    slot.gd = Global::GetGoodsCardDataVO(cardId);
    const auto owned = Owned(cardId);
    slot.InitItem(index, owned ? owned->isAnimal == 1 : true);
    slot.Mask->SetActive(!owned);
    slot.Lock->SetActive(!owned);
}

void CardPage::ShowFiveButtons(bool show) {
    for (const Ref<Button> button : {Ref<Button>(TongXingBtn), Ref<Button>(WuyuBtn), Ref<Button>(GerenqingbaoBtn),
                                     Ref<Button>(ChangeCardBtn), Ref<Button>(HideCardBtn)}) {
        // HideCardBtn also depends on isShow, because a RefreshCard during the full-screen view
        // would otherwise bring it back.
        button->GetNode().SetActive(show && (isShow || button != HideCardBtn));
    }
}

void CardPage::RedDots(const CardData& card) {
    const auto row = Global::GetCardDataVO(card.ID);
    bool story = false, profile = false;
    if (row) {
        for (size_t i = 0; i < row->StoryFavorable.size(); ++i) {
            const int need = TryParseInt(row->StoryFavorable[i]).value_or(0);
            const int storyId = i < row->StoryID.size() ? TryParseInt(row->StoryID[i]).value_or(0) : 0;
            // A story lights the dot when its favour is reached and its id is not yet in the
            // card's list. With needs of 10 and 20, favour 15 and an empty list, the first story
            // alone does so.
            if (card.Favorable >= need && !Has(card.StoryId, storyId)) story = true;
            // FavRewardId records positions in Favorable, not ids as StoryId does. The size test
            // keeps a shorter Favorable list from being read past its end.
            if (i < row->Favorable.size() && card.Favorable >= row->Favorable[i] &&
                !Has(card.FavRewardId, static_cast<int>(i))) {
                profile = true;
            }
        }
    }
    WuYuRedObj->SetActive(story);
    GerenqingbaoRedObj->SetActive(profile);
}

bool CardPage::Moving() const {
    // Normalized time reaches 1 when a clip has played once, so a new move waits for the last one.
    // Idle counts as moving too until its first pass is over.
    return CardSelectAni->GetCurrentState() != "Empty" && CardSelectAni->GetNormalizedTime() < 1;
}

// A left turn makes slots 1, 2, 3 into 2, 3, 1 and a right turn makes them 3, 1, 2, so ListItem[1]
// stays the middle one. The list turns before the clip starts, because the clip's event fills the
// slots by position.
void CardPage::Rotate(bool left) {
    if (left)
        std::ranges::rotate(ListItem, ListItem.begin() + 1);
    else
        std::ranges::rotate(ListItem, ListItem.end() - 1);
    for (const CarouselStep& step : left ? LeftSteps : RightSteps) {
        if (step.from != CurCardSelectIndex) continue;
        CurCardSelectIndex = step.to;
        CardSelectAni->Play(step.clip);
        // Without this return one move would run on through the table: after 1 to 0, the next left
        // step starts from 0 and would match as well.
        return;
    }
}

void CardPage::LeftMove() {
    if (ArrowIsGrey(*LeftCardBtn, GreyLeft) || Moving()) return;
    // The card changes before the slots turn, since the refresh that the clip calls reads
    // CurCardid.
    RefreshLive2D(NextCard(CurCardData().ID));
    Greet(*Home().ModelAni, CurCardid, "Talk");
    Rotate(true);
}

void CardPage::RightMove() {
    if (ArrowIsGrey(*RightCardBtn, GreyRight) || Moving()) return;
    RefreshLive2D(PreviousCard(CurCardData().ID));
    Greet(*Home().ModelAni, CurCardid, "Talk");
    Rotate(false);
}

bool CardPage::SwitchChangeBtnIconActive() const {
    const auto row = Global::GetCardDataVO(CurCardid);
    return row && CurCardData().Favorable >= row->BianShenNum;
}

void CardPage::OnPartner() {
    const CardData cur = CurCardData();
    if (cur.Using == 1) return Raise(HomeEvent::AlreadyPartner);
    if (cur.isYuanZhenging == 1) return Raise(HomeEvent::CardIsAway);
    GameLog::Log("装备");
    // Copied into the callback, because another card may be in view when the answer comes; the
    // callback then makes this one the viewed card again.
    const int id = cur.ID;
    Raise(HomeEvent::AskPartner, {.Callback = WhileAlive([this, id] {
                                      std::vector<CardData> cards = Player().GetCardList();
                                      // The former partner loses the mark in the same pass. The
                                      // vector is a local copy, so nothing counts until
                                      // SetCardList.
                                      for (CardData& card : cards) card.Using = card.ID == id ? 1 : 0;
                                      Player().SetCardList(cards);
                                      Global::GetLanguagesStr(TongXingLabel, PartnerText);
                                      Global::GetTexture2D(TongXingBtnbg, "no18_doukou_ON", ButtonPictures);
                                      StorageManager::SaveRoleData(true);
                                      CurCardid = id;
                                      RefreshCard();
                                  })});
}

void CardPage::OnTransform() {
    const Ref<Live2DAniManager> view = Home().ModelAni;
    if (!view->CD) return;
    // Goes by the character on view, not by CurCardid.
    const int id = view->CD->ID;
    const auto owned = Owned(id);
    if (!owned || owned->Favorable < view->CD->BianShenNum) return;
    Raise(HomeEvent::AskTransform,
          {.Callback = WhileAlive([this, id] {
               // The list is read again when the answer comes, so changes made since the question
               // are not overwritten.
               std::vector<CardData> cards = Player().GetCardList();
               CardData* card = FindCard(cards, id);
               if (!card) return;
               card->isAnimal = card->isAnimal == 1 ? 0 : 1;
               Global::GetTexture2D(ChangeCardBtnbg, card->isAnimal == 1 ? "no18_henshin_OFF" : "no18_henshin_ON",
                                    ButtonPictures);
               Player().SetCardList(cards);
               // Stored at once: a switch left for the next save is lost when the player leaves before it.
               StorageManager::SaveRoleData(false);
               // Has to follow SetCardList, as it looks up the owned card's form to choose the
               // model.
               ToSelectCard(id);
               Greet(*Home().ModelAni, id, "Happy");
               GameLog::Log("点击变身 ：" + std::to_string(id));
               Preferences::SetInt(NewChangeCardKey(CurCardid), 0);
               ChangeCardRedObj->SetActive(false);
           })});
}

void CardPage::OnFullScreen() {
    if (Moving()) return;
    if (isShow) {
        for (const auto& node : HideObjLists) node->SetActive(false);
        HideCardBtn->GetNode().SetActive(false);
        isShow = false;
        Raise(HomeEvent::HideTitleBar);
        // The button that led here is now hidden, so this one is the way back.
        ShowCardBtn->GetNode().SetActive(true);
        return;
    }
    ShowPage();
    HideCardSprite->SetSprite(CardAtlas("icon_full"));
    isShow = true;
    Home().CheckLowerBg();
    Raise(HomeEvent::ShowTitleBar);
}

void CardPage::OnBackFromFullScreen() {
    ShowPage();
    // Must come after ShowPage, whose refresh runs while isShow is still false and therefore hides
    // this button.
    HideCardBtn->GetNode().SetActive(true);
    isShow = true;
    Raise(HomeEvent::ShowTitleBar);
    Home().CheckLowerBg();
    ShowCardBtn->GetNode().SetActive(false);
}

}  // namespace Tolva
