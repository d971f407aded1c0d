// What follows a board: the clear and out-of-moves windows, the gold of a clear, and the way on to the next level.
#include "board/MatchManager.h"
#include "core/GameLog.h"
#include "core/Super.h"
#include "core/audio/Music.h"
#include "core/ui/WindowStack.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Goods.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"
#include "game/controller/LevelFlow.h"
#include "game/controller/PlayZone.h"
#include "game/controller/Prompts.h"
#include "game/controller/ShopRouter.h"
#include "game/controller/TitleBarSlot.h"
#include "game/home/GameMainUI.h"
#include "game/level/MatchGameClear.h"
#include "game/level/MatchGameOver.h"
#include "game/titlebar/BaseTitleUI.h"

namespace Tolva {
namespace {

// A reward text taken apart: gold is paid by OnLevelCleared, while goods goes on to the reward
// popup in the same "id,count,id,count" form.
struct LevelReward {
    int gold = 0;
    std::string goods;  // The pairs other than gold, as a reward text.
};

// Accepts two forms: a single number is plain gold, so "300" gives gold 300 and no goods, and a
// longer list is read as id and count pairs. An empty text gives neither.
LevelReward ReadReward(const std::string& reward) {
    LevelReward result;
    const std::vector<std::string> parts = Split(reward, ',');
    if (parts.size() == 1) {
        if (parts[0].empty()) return result;
        if (const auto gold = TryParseInt(parts[0])) {
            result.gold = *gold;
        } else {
            Log::Error(fmt::format("关卡奖励无法读取：{}", reward));
        }
        return result;
    }
    std::vector<std::string> goods;
    // Steps over pairs and stops before an id without a count: "5,2,7" has three parts, so only
    // 5,2 is read and the 7 is ignored.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        const auto id = TryParseInt(parts[i]);
        const auto count = TryParseInt(parts[i + 1]);
        if (!id || !count) {
            Log::Error(fmt::format("关卡奖励无法读取：{}", reward));
            // One unreadable pair is logged and skipped; the pairs after it still count.
            continue;
        }
        const auto row = Global::GetGoodsDataVO(*id);
        // Gold is assigned, not added up, so with several gold pairs the last one stands.
        if (row && row->ID == GoodsId::Gold) result.gold = *count;
        if (row && row->ID != GoodsId::Gold) GameLog::LogError(fmt::format("获得道具：{} 数量：{}", *id, *count));
        // Compares the text of the id, so "0,100,5,2" leaves "5,2" in goods. The table row isn't
        // needed for a pair to be kept.
        if (parts[i] != "0") goods.push_back(parts[i] + "," + parts[i + 1]);
    }
    result.goods = Join(goods, ",");
    return result;
}

}  // namespace

// Pays out a clear before its window is shown: a reward of 300 with a bonus of 50 sets
// GetAwardGold to 350, which is stored at once. The count-up on the title bar later only displays
// gold the player already has.
void LevelFlow::OnLevelCleared(EnterUIMatchType kind, const std::string& reward, int bonusGold) {
    const LevelReward paid = ReadReward(reward);
    if (!paid.goods.empty()) Zone().prompts.OpenGetGood(paid.goods, true, false);
    GetAwardGold = paid.gold + bonusGold;
    // SetGold takes a change, not a new total; BuyContinue passes it a negative price.
    StorageManager::SetGold(GetAwardGold, false);
    // Counted up on the home's title bar once the main view is back; there is no bar after the first level.
    awardPending_ = Zone().gameMainUI != nullptr;
    OpenMatchGameClearWindow(kind);
}

void LevelFlow::OpenMatchGameClearWindow(EnterUIMatchType uitype) {
    // The window shows GetAwardGold, so OnLevelCleared has to set that before opening it.
    matchGameClear.Open(
        [this](const DPSelectedItemEventArgs& args) {
            switch (args.As<ClearEvent>()) {
            case ClearEvent::Home: CloseMatchManager(); break;
            case ClearEvent::Next:
                CloseMatchManager();
                // Only notes the wish for another level, together with its kind from IDType.
                // OnAwardEnd acts on it once the home is back and the award has been dealt with.
                CanNext = true;
                CanNextType = static_cast<EnterUIMatchType>(args.IDType);
                break;
            case ClearEvent::Reward: Zone().prompts.OpenGetGood(args.Text, true, false); break;
            case ClearEvent::HideSkip:
                if (matchManager) matchManager->HideSkipObj();
                break;
            }
        },
        [this, uitype](MatchGameClear& window) { window.InitGameClearWindow(uitype, GetAwardGold); });
}

void LevelFlow::CloseMatchGameClearWindow() {
    matchGameClear.Close();
}

void LevelFlow::OpenMatchGameOverWindow(EnterUIMatchType uitype, int reviveCount) {
    matchGameOver.Open(
        [this](const DPSelectedItemEventArgs& args) {
            switch (args.As<OverEvent>()) {
            case OverEvent::GiveUp:
                // Giving up is what records the failure; buying a continue doesn't pass through
                // here.
                StorageManager::LevelFail();
                CloseMatchManager();
                break;
            case OverEvent::Continue: BuyContinue(args.IDType); break;
            }
        },
        [uitype, reviveCount](MatchGameOver& window) {
            // The global callback can outlive this window, so it holds a Ref and tests it before
            // each call.
            Global::ReturnCallBack = [over = Ref<MatchGameOver>(window)] {
                if (over) over->ReturnWinodow();
            };
            window.InitGameOverWindow(uitype, reviveCount);
        });
}

void LevelFlow::CloseMatchGameOverWindow() {
    matchGameOver.Close();
}

void LevelFlow::BuyContinue(int price) {
    Log::Error(fmt::format("复活 花费金币：{}", price));
    // Too little gold opens the shop and returns with the game-over window still open, so the
    // player can come back and press continue again. Nothing on the board has changed by then.
    if (!StorageManager::SetGold(-price, true)) return Zone().shop.OpenShopUIWindow(true);
    if (matchManager) {
        if (Global::BgmAudioSource) Global::BgmAudioSource->Play();
        matchManager->ReviceLevel();
    }
    CloseMatchGameOverWindow();
    // The gold label of the bar behind the board shows the price already paid.
    Zone().titleBar.RefreshGold();
}

// Runs at most once per clear. With gold to show and a bar to show it on, the bar takes over;
// otherwise OnAwardEnd is called without a count-up.
void LevelFlow::PlayPendingAward() {
    if (!awardPending_) return;
    // Cleared first because GetAwardGold keeps its value: without this, a later return to the main
    // view would play the same award again.
    awardPending_ = false;
    const Ref<BaseTitleUI> bar = Zone().titleBar.baseTitleUI;
    if (GetAwardGold != 0 && bar) {
        // The amount has to be on the bar before RefreshGold is called.
        bar->GetAwardGold = GetAwardGold;
        bar->RefreshGold();
    } else {
        // The request for the next level is made after the board has closed, so look at it in the next frame.
        Zone().After(0, WhileAlive([this] { OnAwardEnd(); }));
    }
}

// Decides what comes after an award. A due hint wins over the next level, and as the request was
// already cleared, the level isn't opened afterwards either.
void LevelFlow::OnAwardEnd() {
    // Copied before the flag is cleared, since the last line still needs it.
    const bool next = CanNext;
    Super::HideBoxWaiting();
    if (next) {
        CanNext = false;
        // With a UserID of 0 a request for the next level ends here, before any hint. Without such
        // a request the hints are still tried.
        if (Player().UserID == 0) return;
    }
    if (ShowDueHint()) return;
    // Level 0 makes InitMatchDataVO look up the stored progress, which by now points at the level
    // to play. Kinds other than Plot stay on the home.
    if (next && CanNextType == EnterUIMatchType::Plot) InitMatchDataVO(EnterUIMatchType::Plot, 0);
}

// Shows at most one hint per call, in a fixed order, and returns true if one was due. The first
// two count as due even when there is no home to draw them on, and their flags aren't reset here.
bool LevelFlow::ShowDueHint() {
    const Ref<GameMainUI> home = Zone().gameMainUI;
    if (Preferences::GetInt("NewCardControl") == 1) {
        if (home) home->ShowNewCardHint();
        return true;
    }
    if (Preferences::GetInt("NewYuangZhengControl") == 1) {
        if (home) home->ShowExpeditionHint();
        return true;
    }
    if (Preferences::GetInt("NewShopData") == 1) {
        Zone().prompts.OpenBoxMessageWindow({.title = 6382,
                                             .des = 6383,
                                             .type = BoxLayout::CancelAndOk,
                                             .closeLabel = 6384,
                                             .okLabel = 6385,
                                             .okAction = WhileAlive([this] {
                                                 Zone().shop.OpenShopUIWindow(false);
                                                 Zone().prompts.CloseBoxMessageWindow();
                                             })});
        // Reset as soon as the box is open, so the shop hint appears once whichever button is
        // pressed.
        Preferences::SetInt("NewShopData", 0);
        return true;
    }
    return false;
}

}  // namespace Tolva
