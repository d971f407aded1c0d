/*
 * Opens the windows of the timed events and turns what they report into actions elsewhere: reward
 * popups, help pages, the shop, story levels and the home's icons. Where a window's events matter,
 * the opening call hands its slot a callback, which reads the event's enum from the args and
 * closes the window through the same slot. The two collect windows form a chain: the first leads
 * to the second, and the second to a story level.
 */
#include "game/controller/EventRouter.h"

#include "core/Super.h"
#include "data/events/EventTables.h"
#include "engine/storage/Preferences.h"
#include "features/collect/ActivityCollectWindow.h"
#include "features/daily/DailyMisWindow.h"
#include "features/pass/ZhanLingWindow.h"
#include "features/streak/ActivityContinueSuccessWindow.h"
#include "game/controller/LevelFlow.h"
#include "game/controller/Prompts.h"
#include "game/controller/ShopRouter.h"
#include "game/home/GameMainUI.h"

namespace Tolva {
namespace {

constexpr int PassHelpPage = 3;
constexpr std::string_view PassHelpKey = "GetZhanLing";
constexpr int DailyHelpPage = 24;
constexpr std::string_view DailyHelpKey = "Help_dailyMission";

}  // namespace

void EventRouter::RefreshHomeIcons() {
    if (const Ref<GameMainUI> home = Zone().gameMainUI) home->RefreshActivityObj(false);
}

void EventRouter::RefreshWindows() {
    // The slot is tested before the window is reached through it.
    if (zhanlingwindow.IsOpen()) zhanlingwindow->RefreshWindow();
    if (dailyMisWindow.IsOpen()) dailyMisWindow->RefreshWindow();
}

void EventRouter::OpenZhanLingWindow() {
    Super::OpenHelpUIWindow(PassHelpKey, PassHelpPage);
    zhanlingwindow.Open([this](const DPSelectedItemEventArgs& args) { OnZhanLing(args); });
}

void EventRouter::CloseZhanLingWindow() {
    zhanlingwindow.Close();
}

void EventRouter::OnZhanLing(const DPSelectedItemEventArgs& args) {
    switch (args.As<ZhanLingEvent>()) {
    case ZhanLingEvent::Close:
        // Only this event refreshes the icons; a direct call to CloseZhanLingWindow does not.
        RefreshHomeIcons();
        CloseZhanLingWindow();
        break;
    case ZhanLingEvent::Claimed: Zone().prompts.OpenGetGood(args.Text, true, false); break;
    case ZhanLingEvent::Help: Super::OpenHelpUIWindow(PassHelpPage, {}); break;
    }
}

void EventRouter::OpenDailyMisWindow() {
    // When Open reports false, the first-time help below is skipped as well.
    if (!dailyMisWindow.Open([this](const DPSelectedItemEventArgs& args) { OnDailyMis(args); })) return;
    // An unset key reads as 1, meaning the help has not been shown. It is set to 0 after the first
    // showing, so the page opens by itself once; the Help event ignores the key.
    if (Preferences::GetInt(DailyHelpKey, 1) != 1) return;
    Super::OpenHelpUIWindow(DailyHelpPage, {});
    Preferences::SetInt(DailyHelpKey, 0);
}

void EventRouter::CloseDailyMisWindow() {
    dailyMisWindow.Close();
}

void EventRouter::OnDailyMis(const DPSelectedItemEventArgs& args) {
    PlayZone& zone = Zone();
    switch (args.As<DailyMisEvent>()) {
    case DailyMisEvent::Close:
        RefreshHomeIcons();
        CloseDailyMisWindow();
        break;
    case DailyMisEvent::Help: Super::OpenHelpUIWindow(DailyHelpPage, {}); break;
    case DailyMisEvent::Claimed:
        // For a single claim `IDType` is the mission's id and the reward text comes from its row;
        // without a row no popup opens. ClaimedAll brings its text ready in `Text`.
        if (const auto mission = Global::GetDailyMissionData(args.IDType)) {
            zone.prompts.OpenGetGood(mission->RewardPar, true, false);
        }
        break;
    case DailyMisEvent::ClaimedAll: zone.prompts.OpenGetGood(args.Text, true, false); break;
    case DailyMisEvent::Jump:
        // For a jump `IDType` is a destination instead of a mission id. An unknown destination
        // goes nowhere, yet the window still closes.
        switch (args.IDType) {
        case DailyMissionData::JumpToLevel: zone.levels.EnterStoryLevel(); break;
        case DailyMissionData::JumpToShop: zone.shop.OpenShopUIWindow(false); break;
        case DailyMissionData::JumpToGuild: zone.InitMainUI(GameMainType::GuidUI, 0); break;
        default: break;
        }
        CloseDailyMisWindow();
        break;
    }
}
void EventRouter::OpenActivityCollectWinodw() {
    const bool opened = activityCollectWindow.Open([this](const DPSelectedItemEventArgs& args) {
        // Whatever the event, this window closes first; Next then opens the second one.
        activityCollectWindow.Close();
        if (args.As<ActivityCollectEvent>() == ActivityCollectEvent::Next) OpenActivityCollectWinodw1();
    });
    // Without a current mission there is nothing to show.
    if (opened && !activityCollectWindow->InitActivity()) activityCollectWindow.Close();
}

void EventRouter::OpenActivityCollectWinodw1() {
    const bool opened = activityCollectWindow1.Open([this](const DPSelectedItemEventArgs& args) {
        activityCollectWindow1.Close();
        if (args.As<ActivityCollectEvent>() == ActivityCollectEvent::Next) Zone().levels.EnterStoryLevel();
    });
    // As with the first collect window, one that cannot be set up is closed at once.
    if (opened && !activityCollectWindow1->InitActivity()) activityCollectWindow1.Close();
}

void EventRouter::OpenActivityContinueSuccessWindow() {
    activityContinueSuccessWindow.OpenUntilClosed();
}

}  // namespace Tolva
