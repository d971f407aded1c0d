/*
 * Receives what the home screen raises and hands it to the router, prompt or timer in charge,
 * keeping little logic of its own. Guild and team-event requests go on unchanged to the guild
 * router, and questions pass through one confirmation box that runs the event's callback. When a
 * page reports that it is shown, the matching title bar is opened on the home's Upper. The home
 * and the bar may both be absent, so they are tested before use.
 */
#include "game/controller/HomeRouter.h"

#include <any>

#include "core/Global.h"
#include "core/Super.h"
#include "data/storage/StorageManager.h"
#include "engine/base/CallCopy.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "game/controller/BuyRouter.h"
#include "game/controller/CardRouter.h"
#include "game/controller/Downloads.h"
#include "game/controller/EventRouter.h"
#include "game/controller/ExpeditionRouter.h"
#include "game/controller/GuildRouter.h"
#include "game/controller/LevelFlow.h"
#include "game/controller/MenuRouter.h"
#include "game/controller/PlayZone.h"
#include "game/controller/ProfileRouter.h"
#include "game/controller/Prompts.h"
#include "game/controller/ShopRouter.h"
#include "game/controller/StaminaTimers.h"
#include "game/controller/TitleBarSlot.h"
#include "game/home/GameMainUI.h"
#include "game/home/NewGameMainUI.h"
#include "game/titlebar/BaseTitleUI.h"

namespace Tolva {
namespace {

constexpr std::string_view ContactPage = "https://tolva.example/contact";

}  // namespace

void HomeRouter::OpenNewGameMainUI() {
    // Play is the one event acted on here; the window's other events are ignored.
    newgamemainUI.Open([this](const DPSelectedItemEventArgs& args) {
        if (args.As<FirstHomeEvent>() == FirstHomeEvent::Play) Zone().levels.EnterStoryLevel();
    });
}

void HomeRouter::CloseNewGameMainUI() {
    newgamemainUI.Close();
}

// The action is taken by value and kept in the box's callback, so it outlives the event it came
// from. An empty action is allowed: confirming then just closes the box. Otherwise the action runs
// first, while the box is still up.
void HomeRouter::Confirm(int title, int text, std::function<void()> action) {
    Zone().prompts.OpenBoxMessageWindow({.title = title,
                                         .des = text,
                                         .type = BoxLayout::CancelAndOk,
                                         .closeLabel = 6128,
                                         .okLabel = 6131,
                                         .okAction = WhileAlive([this, action] {
                                             if (action) CallCopy(action);
                                             Zone().prompts.CloseBoxMessageWindow();
                                         })});
}

void HomeRouter::OpenStorePage() {
    // Only JP and EN have a store page; under any other language an error is logged and no browser
    // opens.
    switch (Global::appLanguages) {
    case AppLanguages::JP: Device::Current().OpenBrowser("https://tolva.example/store/jp"); break;
    case AppLanguages::EN: Device::Current().OpenBrowser("https://tolva.example/store/en"); break;
    default: Log::Error("未知跳转路径"); break;
    }
}

// There is no default case, so an event missing from this switch is silently dropped.
void HomeRouter::OnHomeEvent(const DPSelectedItemEventArgs& args) {
    PlayZone& zone = Zone();
    // Both are fetched once, before any case runs. A case that opens a new title bar must not go
    // on to use bar, which still refers to the earlier one.
    const Ref<GameMainUI> home = zone.gameMainUI;
    const Ref<BaseTitleUI> bar = zone.titleBar.baseTitleUI;
    switch (args.As<HomeEvent>()) {
    case HomeEvent::Play: zone.levels.EnterStoryLevel(); break;
    case HomeEvent::Expedition: zone.expedition.OpenYuanZhengWindow(); break;
    case HomeEvent::TabChanging:
        zone.timers.SetBuffState(false);
        // Changing to tab 1 leaves the shop as it is, while 0 or 2 closes it.
        if (args.IDType != 1) zone.shop.CloseShopUIWindow();
        // The guild windows are closed directly, without their Close events, so neither the guild
        // list nor the ranking is brought back during the change of tab.
        zone.guild.CloseGuildAddWindow();
        zone.guild.CloseGuildDetailWindow();
        break;
    case HomeEvent::Menu: zone.menu.OpenMenuWindow(); break;
    case HomeEvent::BuyStamina: zone.buying.OpenToBuyTiLiWindow(); break;
    case HomeEvent::CardProfile: zone.cards.OpenCardDetailWindow(args.IDType); break;
    case HomeEvent::PlayerInfo: zone.profile.OpenPlayerInfoWindow(); break;
    case HomeEvent::Contact: Super::OpenNoticeDetailWindow(std::string(ContactPage)); break;
    case HomeEvent::CollectRewardGranted: zone.titleBar.RefreshBar(); break;
    case HomeEvent::Mail:
        // Without a network the tap has no effect, and no tip is shown from here.
        if (Global::CheckNetworkState()) zone.downloads.SendGetMailList();
        break;
    case HomeEvent::CardStories: zone.cards.OpenCardStoryTitleWindow(args.IDType); break;
    case HomeEvent::Reward:
        zone.prompts.OpenGetGood(args.Text, true, false);
        zone.RefreshRoleData();
        break;
    case HomeEvent::TrustLevel: zone.cards.OpenXLDWindow(args.IDType); break;
    case HomeEvent::Tip: Super::ShowTips(args.Text); break;
    case HomeEvent::Shop: zone.shop.OpenShopUIWindow(false); break;
    case HomeEvent::BattlePass: zone.events.OpenZhanLingWindow(); break;
    case HomeEvent::DailyMissions: zone.events.OpenDailyMisWindow(); break;
    case HomeEvent::CollectEvent: zone.events.OpenActivityCollectWinodw(); break;
    // These labels must match the cases in GuildRouter::OnHomeEvent: an event handled there but
    // not listed here would not reach it.
    case HomeEvent::GuildTab:
    case HomeEvent::ViewGuild:
    case HomeEvent::CreateGuild:
    case HomeEvent::ListGuilds:
    case HomeEvent::SearchGuilds:
    case HomeEvent::ChooseGuildIcon:
    case HomeEvent::GuildDetail:
    case HomeEvent::AskStamina:
    case HomeEvent::HelpStamina:
    case HomeEvent::CollectStamina:
    case HomeEvent::CollectGift:
    case HomeEvent::TeamEvent: zone.guild.OnHomeEvent(args); break;
    case HomeEvent::PlayerRanking: zone.downloads.CheckRankPlayerMiniData(); break;
    case HomeEvent::GuildRanking: zone.downloads.CheckRankGuildMiniData(); break;
    case HomeEvent::AlreadyPartner: Super::ShowTips(6251); break;
    case HomeEvent::CardIsAway: Super::ShowTips(6250); break;
    // The work itself travels in the event as Callback and runs only if the player confirms.
    case HomeEvent::AskPartner: Confirm(6132, 6133, args.Callback); break;
    case HomeEvent::AskTransform: Confirm(6135, 6134, args.Callback); break;
    case HomeEvent::StorePage: OpenStorePage(); break;
    case HomeEvent::GiftGold: zone.prompts.OpenGetGood(0, args.IDType, true); break;
    case HomeEvent::FlyStamina:
        // The payload is unpacked only when there is a bar. It must be exactly a vector of
        // Ref<Node>, or the cast throws std::bad_any_cast.
        if (bar) bar->RefreshTiLi(std::any_cast<std::vector<Ref<Node>>>(args.obj));
        break;
    case HomeEvent::PlayerStateChanged:
        if (bar) bar->UpdatePlayerState();
        break;
    case HomeEvent::MainShown:
        if (home) zone.titleBar.OpenMainTitleUI(home->Upper);
        // Runs even without a home, and after the title bar has been opened when there is one.
        zone.levels.PlayPendingAward();
        break;
    case HomeEvent::CardsShown:
        // The shop is closed first, then the card title bar is opened.
        zone.shop.CloseShopUIWindow();
        if (home) zone.titleBar.OpenOtherTitleUI(OtherTitleType::Card, home->Upper);
        break;
    case HomeEvent::GuildShown:
        if (home) zone.titleBar.OpenOtherTitleUI(OtherTitleType::Guild, home->Upper);
        break;
    case HomeEvent::RankingShown:
        if (home) zone.titleBar.OpenOtherTitleUI(OtherTitleType::Rank, home->Upper);
        break;
    case HomeEvent::HideTitleBar:
        // Hiding keeps the bar, so ShowTitleBar can bring the same one back; neither event creates
        // a bar.
        if (bar) bar->SetActive(false);
        break;
    case HomeEvent::ShowTitleBar:
        if (bar) bar->SetActive(true);
        break;
    }
}

}  // namespace Tolva
