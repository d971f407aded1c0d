#include "game/controller/DevPanelRouter.h"

#include "board/MatchManager.h"
#include "core/Edition.h"
#include "core/GameLog.h"
#include "core/Global.h"
#include "core/Super.h"
#include "core/time/GameClock.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Cards.h"
#include "data/tables/Goods.h"
#include "engine/storage/Preferences.h"
#include "engine/templates/Templates.h"
#include "features/events/ActivityMnager.h"
#include "game/controller/LevelFlow.h"
#include "game/controller/PlayZone.h"
#include "game/home/CardPage.h"
#include "game/home/GameMainUI.h"
#include "game/home/MainView.h"
#include "windows/devtools/Console.h"
#include "windows/devtools/GameToolWindow.h"
#include "windows/devtools/TestCode.h"

namespace Tolva {
namespace {

constexpr std::string_view DevToolsTemplate = "Prefabs/UI/Prefab/DevTools";
constexpr float HoursStep = 0.49f;
constexpr int FavourStep = 10;
constexpr int CardGoods = 3;
constexpr int ClearedLevels = 10;
constexpr int StreakStep = 4;
constexpr int CollectedPieces = 100;

void PushEventProgress() {
    const Ref<ActivityMnager> events = ActivityMnager::Current();
    if (!events) return;
    for (int i = 0; i < ClearedLevels; ++i) events->ToClearProgress();
    if (auto& streak = events->playcontinuesuccessData) {
        streak->LastSuccess = StreakStep;
        events->ToContinueSuccess();
    }
    if (auto& collect = events->activityCollectData) collect->NewCollectTargetCount += CollectedPieces;
    // The home shows the new progress where it stands; a hidden one shows it when it comes back.
    const Ref<PlayZone> zone = PlayZone::GlobalPlayZone;
    if (zone && zone->gameMainUI && zone->gameMainUI->GetNode().IsActiveInHierarchy()) {
        zone->gameMainUI->RefreshActivityObj(false);
    }
}

// The game clock's date and time, in a floating tip and, when asked, in the log.
void TellDate(bool log) {
    const std::string text = "当前本地日期为:" + Global::GetCurUTCTime().ToString();
    Super::ShowTips(text);
    if (log) GameLog::Log(text);
}

// Each owned card rises a point at a time, so that every episode, reward and transformation it passes is pointed out.
void RaiseAllFavour() {
    std::vector<CardData> cards = Player().GetCardList();
    for (CardData& card : cards) {
        const auto row = Global::GetCardDataVO(card.ID);
        if (!row) continue;
        for (int step = 0; step < FavourStep && card.Favorable < row->MaxFavorable; ++step) {
            StorageManager::RaiseFavour(card, *row);
        }
    }
    Player().SetCardList(cards);
    StorageManager::SaveRoleData(true);
}

// The card page shows each card's lock, favour and marks as they were when it was drawn.
void RefreshCardPage() {
    const Ref<PlayZone> zone = PlayZone::GlobalPlayZone;
    if (zone && zone->gameMainUI) zone->gameMainUI->cardPage->RefreshCard();
}

}  // namespace

void DevPanelRouter::OpenGameToolWindow() {
    // The formal build has no developer tools at all.
    if (Global::gameMode == GameMode::FormalPack) return;
    Common::TestCode::EventProgress = PushEventProgress;
    if (!devTools_) devTools_ = Templates::Instantiate(DevToolsTemplate, Zone().Root);
    gameToolWindow.Open([this](const DPSelectedItemEventArgs& args) { OnDevEvent(args); });
}

void DevPanelRouter::OnDevEvent(const DPSelectedItemEventArgs& args) {
    PlayZone& zone = Zone();
    switch (args.As<DevEvent>()) {
    case DevEvent::EnterLevel:
        Player().CurNumber = args.IDType;
        StorageManager::SaveRoleData(true);
        // A level starts from the home: a board in play is left first, as its quit box leaves it.
        if (zone.levels.matchManager.IsOpen()) zone.levels.CloseMatchManager();
        if (zone.gameMainUI) zone.gameMainUI->UpdatePlayerState();
        zone.levels.EnterStoryLevel(args.IDType);
        break;
    case DevEvent::AddDay:
        Preferences::SetInt(NextDayKey, Preferences::GetInt(NextDayKey) + 1);
        TellDate(true);
        StorageManager::SaveRoleData(true);
        break;
    case DevEvent::Console:
        if (!Console::instance) break;
        Console::instance->show = !Console::instance->show;
        // The console lies under the panel: the panel steps aside so that it can be read.
        if (Console::instance->show && gameToolWindow.IsOpen()) gameToolWindow->ClosePanel();
        break;
    case DevEvent::Favour:
        RaiseAllFavour();
        zone.RefreshPanel(false);
        RefreshCardPage();
        break;
    case DevEvent::AllCards:
        for (const auto& row :
             Global::GetAllGoodsDataVO().Where([](const GoodsDataVO& goods) { return goods.Type == CardGoods; })) {
            StorageManager::ToGetGoods(row->ID, 1, false);
        }
        StorageManager::SaveRoleData(true);
        zone.RefreshPanel(false);
        RefreshCardPage();
        break;
    case DevEvent::AddHour:
        Preferences::SetFloat(NextHoursKey, Preferences::GetFloat(NextHoursKey) + HoursStep);
        TellDate(false);
        break;
    case DevEvent::Close: gameToolWindow.Close(); break;
    case DevEvent::Refresh:
        if (zone.gameMainUI) {
            zone.gameMainUI->UpdatePlayerState();
            zone.gameMainUI->mainView->RefreshExpeditionMark();
        }
        zone.RefreshPanel(true);
        break;
    }
}

}  // namespace Tolva
