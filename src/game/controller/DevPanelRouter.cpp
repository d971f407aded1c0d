#include "game/controller/DevPanelRouter.h"

#include "core/Edition.h"
#include "core/Global.h"
#include "core/time/GameClock.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Goods.h"
#include "engine/storage/Preferences.h"
#include "features/events/ActivityMnager.h"
#include "game/controller/LevelFlow.h"
#include "game/home/GameMainUI.h"
#include "windows/devtools/Console.h"
#include "windows/devtools/GameToolWindow.h"
#include "windows/devtools/TestCode.h"

namespace Tolva {
namespace {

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
}

}  // namespace

void DevPanelRouter::OpenGameToolWindow() {
    // The formal build has no developer tools at all.
    if (Global::gameMode == GameMode::FormalPack) return;
    Common::TestCode::EventProgress = PushEventProgress;
    gameToolWindow.Open([this](const DPSelectedItemEventArgs& args) { OnDevEvent(args); });
}

void DevPanelRouter::OnDevEvent(const DPSelectedItemEventArgs& args) {
    PlayZone& zone = Zone();
    switch (args.As<DevEvent>()) {
    case DevEvent::EnterLevel:
        Player().CurNumber = args.IDType;
        StorageManager::SaveRoleData(false);
        zone.levels.EnterStoryLevel(args.IDType);
        break;
    case DevEvent::AddDay: Preferences::SetInt(NextDayKey, Preferences::GetInt(NextDayKey) + 1); break;
    case DevEvent::Console:
        if (Console::instance) Console::instance->show = !Console::instance->show;
        break;
    case DevEvent::Favour:
        for (const CardData& card : Player().GetCardList()) StorageManager::AddCardFavorite(card.ID, FavourStep);
        zone.RefreshPanel(false);
        break;
    case DevEvent::AllCards:
        for (const auto& row :
             Global::GetAllGoodsDataVO().Where([](const GoodsDataVO& goods) { return goods.Type == CardGoods; })) {
            StorageManager::ToGetGoods(row->ID, 1, false);
        }
        StorageManager::SaveRoleData(true);
        zone.RefreshPanel(false);
        break;
    case DevEvent::AddHour: Preferences::SetFloat(NextHoursKey, Preferences::GetFloat(NextHoursKey) + HoursStep); break;
    case DevEvent::Close: gameToolWindow.Close(); break;
    case DevEvent::Refresh:
        if (zone.gameMainUI) zone.gameMainUI->UpdatePlayerState();
        zone.RefreshPanel(true);
        break;
    }
}

}  // namespace Tolva
