/*
 * Switches the home screen between its views and leaves their contents to the main view, the card
 * page and the tab bar. A change of tab calls ShowView to swap the visible parts and EnterState to
 * record the tab and update the lower background; some changes then raise an event. For the cards,
 * cardPage runs that sequence itself and calls back into ShowView and EnterState.
 */
#include "game/home/GameMainUI.h"

#include "core/Global.h"
#include "core/Super.h"
#include "core/audio/Music.h"
#include "core/character/Live2DAniManager.h"
#include "data/player/RoleData.h"
#include "game/home/CardPage.h"
#include "game/home/GuildTab.h"
#include "game/home/MainView.h"
#include "game/home/RankTab.h"
#include "game/home/TabBar.h"
#include "game/home/UIMoveItem.h"
#include "game/titlebar/MainTitleUI.h"

namespace Tolva {

TOLVA_COMPONENT(GameMainUI);

GameMainUI::GameMainUI() = default;
GameMainUI::~GameMainUI() = default;

void GameMainUI::InitializeComponent() {
    CardLuckObj->SetActive(false);
    GuildLuckObj->SetActive(false);
}

void GameMainUI::OnEnable() {
    Global::CommonBgmPlay("Home");
    UpdatePlayerState();
    TextureBgObj->SetActive(true);
}

void GameMainUI::ShowView(HomeView view) {
    const bool main = view == HomeView::Main;
    const bool cards = view == HomeView::Cards;
    TitleUpPlayer->SetActive(main || cards);
    mainView->SetActive(main);
    // The main view and the card page share one character, so it stays up when going from one to
    // the other.
    Character->SetActive(main || cards);
    cardPage->SetActive(cards);
    guildTab->SetActive(view == HomeView::Guild);
    rankTab->SetActive(view == HomeView::Ranking);
    if (view == HomeView::CardsLocked) {
        CardLuckObj->SetIsShow(true);
    } else if (CardLuckObj->IsActiveSelf()) {
        CardLuckObj->SetActive(false);
    }
    if (view == HomeView::GuildLocked) {
        GuildLuckObj->SetIsShow(true);
    } else if (GuildLuckObj->IsActiveSelf()) {
        GuildLuckObj->SetActive(false);
    }
}

void GameMainUI::EnterState(GameMainType state) {
    CurUIType = state;
    CheckLowerBg();
}

void GameMainUI::CheckLowerBg() {
    tabBar_->CheckLowerBg(CurUIType);
}

void GameMainUI::SelectMainWindow() {
    // Choosing the current tab again ends here, which keeps the character's motion from
    // restarting.
    if (CurUIType == GameMainType::Main) return;
    TextureBgObj->SetActive(true);
    ShowView(HomeView::Main);
    mainView->Enter();
    EnterState(GameMainType::Main);
    cardPage->ShowPartner();
    RefreshGameMainUI();
    Raise(HomeEvent::MainShown);
}

void GameMainUI::SelectCardWindow(int cardId) {
    cardPage->SelectCardWindow(cardId);
}

void GameMainUI::SelectCardLuckWindow() {
    ShowView(HomeView::CardsLocked);
    // The locked notice still counts as the card tab, so ReturnMain leads from it to the main view
    // and not to the exit window.
    EnterState(GameMainType::CardSelect);
    Raise(HomeEvent::CardsShown);
}

void GameMainUI::SelectGuildLuckWindow() {
    ShowView(HomeView::GuildLocked);
    EnterState(GameMainType::GuidUI);
    Raise(HomeEvent::GuildShown);
}

void GameMainUI::SelectShopWindow() {
    ShowView(HomeView::Bare);
    EnterState(GameMainType::ShopUI);
}

void GameMainUI::HideGameMainUI() {
    mainView->StopCollectSlider();
    SetActive(false);
}

void GameMainUI::ReturnMain() {
    // Going back from another tab stops at the main view first; the exit window appears only from
    // there.
    if (CurUIType == GameMainType::Main) return Super::ShowExitWindow(Global::Stage);
    SelectMainWindow();
}

void GameMainUI::UpdatePlayerState() {
    mainView->UpdatePlayerState();
}

void GameMainUI::RefreshGameMainUI() {
    UpdatePlayerState();
    // A bar closed in this frame can still be referenced until the frame ends, so a null test
    // alone would let it through.
    if (!maintitleui || maintitleui->GetNode().IsBeingDestroyed()) return;
    // Without an award to count up, the gold may still have changed: a continue, say.
    maintitleui->RefreshGold();
    RefreshHeadFrame();
}

void GameMainUI::RefreshHeadFrame() {
    // An empty icon name leaves the bar's present picture in place.
    if (maintitleui && HasPlayer() && !Player().CurPlayerHeadIcon.empty()) {
        maintitleui->cardIconSprite->SetSprite(Player().CurPlayerHeadIcon);
    }
}

void GameMainUI::RefreshActivityObj(bool isMove) {
    mainView->RefreshActivityObj(isMove);
}

void GameMainUI::InitLive2D() {
    cardPage->InitLive2D();
}

void GameMainUI::ShowNewCardHint() {
    mainView->ShowNewCardHint();
}

void GameMainUI::ShowExpeditionHint() {
    mainView->ShowExpeditionHint();
}

}  // namespace Tolva
