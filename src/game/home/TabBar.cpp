/*
 * Turns taps on the tabs into calls on the home screen or events, and marks the tab of the current
 * state. A handler raises TabChanging before it switches the page and, except for the main tab,
 * does nothing when its page is already open. The marks change in CheckLowerBg, not in the tap
 * handlers.
 */
#include "game/home/TabBar.h"

#include "core/Super.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "engine/anim/Animator.h"
#include "engine/storage/Preferences.h"
#include "game/home/GameMainUI.h"

namespace Tolva {
namespace {

constexpr int CardsFrom = 11;  // The first level on which the card tab opens.
constexpr int ResetDepth = 19, OverShopDepth = 210;

}  // namespace

TOLVA_COMPONENT(TabBar);

void TabBar::Awake() {
    // The indices follow the order of tabs_ in the header; the two must change together.
    tabs_[0].button->SetOnClick(WhileAlive([this] { OnMain(); }));
    tabs_[1].button->SetOnClick(WhileAlive([this] { OnCards(); }));
    tabs_[2].button->SetOnClick(WhileAlive([this] { OnShop(); }));
    tabs_[3].button->SetOnClick(WhileAlive([this] { OnGuild(); }));
    tabs_[4].button->SetOnClick(WhileAlive([this] { OnRanking(); }));
}

void TabBar::CheckLowerBg(GameMainType state) {
    if (state == GameMainType::None) return;
    for (Tab& tab : tabs_) {
        const bool chosen = tab.state == state;
        if (tab.background) tab.background->Play(chosen ? "Idle01" : "Idle");
        tab.marker->SetActive(chosen);
    }
    // Both stored marks go back to 0 as soon as the card page is the state, whichever way led
    // there.
    if (state == GameMainType::CardSelect) {
        Preferences::SetInt("NewCard", 0);
        Preferences::SetInt("NewStoryCard", 0);
    }
    // Over the shop window, so that the tabs stay usable.
    Home().LowerPanel->SetDepth(state == GameMainType::ShopUI ? OverShopDepth : ResetDepth);
}

void TabBar::OnMain() {
    Raise(HomeEvent::TabChanging);
    Home().SelectMainWindow();
}

void TabBar::OnCards() {
    if (Home().CurUIType == GameMainType::CardSelect) return;
    // At level 10 the tap ends in SelectCardLuckWindow with no TabChanging raised; at 11 it opens
    // the cards.
    if (Player().CurNumber < CardsFrom) return Home().SelectCardLuckWindow();
    Raise(HomeEvent::TabChanging);
    Home().SelectCardWindow(0);
}

void TabBar::OnShop() {
    if (Home().CurUIType == GameMainType::ShopUI) return;
    Raise(HomeEvent::TabChanging);
    Raise(HomeEvent::Shop);
}

void TabBar::OnRanking() {
    if (Home().CurUIType == GameMainType::RankUI) return;
    // Checked before TabChanging, so that without a network the open page is not told of a change.
    if (!Global::CheckNetworkState()) return Super::ShowTips(2002);
    Raise(HomeEvent::TabChanging);
    Raise(HomeEvent::PlayerRanking);
}

void TabBar::OnGuild() {
    if (Home().CurUIType == GameMainType::GuidUI) return;
    if (!Global::CheckNetworkState()) return Super::ShowTips(2002);
    Raise(HomeEvent::TabChanging, {.IDType = 1});
    Raise(HomeEvent::GuildTab);
}

}  // namespace Tolva
