// The level-start window, the board and its loading bar.
#include "game/controller/LevelFlow.h"

#include "board/MatchManager.h"
#include "core/Global.h"
#include "core/Super.h"
#include "core/audio/AudioSeWavManager.h"
#include "core/resources/ResManager.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Shop.h"
#include "data/tables/StartupTables.h"
#include "data/tables/SystemParams.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"
#include "features/events/ActivityMnager.h"
#include "game/controller/BuyRouter.h"
#include "game/controller/EventRouter.h"
#include "game/controller/HomeRouter.h"
#include "game/controller/PlayZone.h"
#include "game/controller/Prompts.h"
#include "game/controller/StaminaTimers.h"
#include "game/controller/TutorialRouter.h"
#include "game/home/GameMainUI.h"
#include "game/level/EnterMatchWindow.h"
#include "game/level/MatchGameClear.h"
#include "game/level/MatchGameOver.h"
#include "net/loading/LoadingEnterGame.h"
#include "net/loading/LoadingScreen.h"

namespace Tolva {
namespace {

// Preferences key that reads 1 once OpenSelectMatch3 has opened the streak window by itself; the
// StreakHelp button ignores it and can open that window again.
constexpr std::string_view PlayContinueSuccessShown = "PlayContinueSuccess";

// How far the player may go in a released build.
bool PastLastLevel(EnterUIMatchType kind, int level) {
    // Local and Test modes have no upper limit, so the table value is not even read for them.
    if (Global::gameMode == GameMode::Local || Global::gameMode == GameMode::Test) return false;
    // The limit itself can still be played: with "200" in the table, level 200 passes and 201 is
    // refused. If the text can't be read as a number, or the kind isn't Plot, there is no limit.
    const auto last = TryParseInt(Global::GetSystemParamsData("InitMaxLevel"));
    return kind == EnterUIMatchType::Plot && last && level > *last;
}

}  // namespace

// UIMatchType has to be set here because InitMatchDataVO leaves it alone, and OpenMatchManager
// later hands it to the board.
void LevelFlow::EnterStoryLevel(int level) {
    UIMatchType = EnterUIMatchType::Plot;
    InitMatchDataVO(EnterUIMatchType::Plot, level);
}

// Turns a kind and a level number into the data of the level-start window: first the table row,
// then the level's JSON out of the bundle, then the parsed MatchData. Each failure returns before
// OpenSelectMatch3, so the window opens only with both EnterData and EnterLevelData filled.
void LevelFlow::InitMatchDataVO(EnterUIMatchType kind, int _nextid) {
    // 0 stands for the level stored as the progress of this kind; any other number is taken as it
    // is.
    _LevelID = _nextid != 0 ? _nextid : StorageManager::GetLevelProgress(kind);
    if (PastLastLevel(kind, _LevelID)) return ShowLastLevelBox();

    EnterLevelData = Global::GetGameMatchLevelData(static_cast<int>(kind), _LevelID);
    // A missing row is only logged here. It leaves text null below, and that is where the method
    // ends.
    if (!EnterLevelData) Log::Error("没有当前关卡数据");
    const auto bundle = Global::GameResManager ? Global::GameResManager->GetAssetBundle(LevelBundle) : nullptr;
    // The file is named after the row, not the level number: a row named "abc" reads "abc.json".
    // The row and the bundle are both tested first, since either may be null.
    const std::string* text = EnterLevelData && bundle ? bundle->Find(EnterLevelData->Name + ".json") : nullptr;
    if (!text || text->empty()) {
        Log::Error("没关了or该关卡没数据");
        // A missing row, bundle or file and an empty file all end in the same box as a level past
        // the limit.
        return ShowLastLevelBox();
    }
    MatchData data;
    // Text that can't be parsed throws. The parse goes into a local, so EnterData keeps its former
    // content; this case is logged without a box.
    try {
        data = Global::GetMatchLevelData(*text);
    } catch (const std::exception& failure) {
        return Log::Error(fmt::format("GetMatchLevelData == null: {}", failure.what()));
    }
    // Set after the parse, so the number resolved above wins over whatever the parse left in
    // Level.
    data.Level = _LevelID;
    EnterData = std::move(data);
    OpenSelectMatch3();
}

void LevelFlow::ShowLastLevelBox() {
    Zone().prompts.OpenBoxMessageWindow({.title = 6154, .des = 1005, .type = BoxLayout::Cancel, .closeLabel = 1006});
}

// Reads EnterData and EnterLevelData, so InitMatchDataVO must have filled both before the call.
void LevelFlow::OpenSelectMatch3() {
    // A window that is already open is left as it stands, and the streak popup and the buff call
    // below are skipped with it.
    if (enterMatchWindow) return;
    enterMatchWindow.Open([this](const DPSelectedItemEventArgs& args) { OnStartEvent(args); },
                          [this](EnterMatchWindow& window) { window.InitData(EnterData, EnterLevelData); });
    // The streak window comes up unasked once: an activity must be running, it must report the
    // streak state, and the stored flag must still be 0. The flag is set right after opening, so
    // later level starts skip it.
    if (ActivityMnager::Current() && ActivityMnager::Current()->GetPlayContinueSuccessState() &&
        Preferences::GetInt(PlayContinueSuccessShown) == 0) {
        Zone().events.OpenActivityContinueSuccessWindow();
        Preferences::SetInt(PlayContinueSuccessShown, 1);
    }
    Zone().timers.SetBuffState(false);
}

void LevelFlow::CloseSelectMatch() {
    enterMatchWindow.Close();
}

void LevelFlow::ShowBoosterBuff(int buffId, int secondsLeft) {
    if (enterMatchWindow.IsOpen()) enterMatchWindow->ShowBuff(buffId, secondsLeft);
}

void LevelFlow::OnStartEvent(const DPSelectedItemEventArgs& args) {
    switch (args.As<EnterMatchEvent>()) {
    case EnterMatchEvent::Close: CloseSelectMatch(); break;
    case EnterMatchEvent::Play:
        // PayForStart may spend stamina, so it is called once per press, and the board opens only
        // when it returns true. Otherwise the level-start window stays open under the offer to buy
        // stamina.
        if (PayForStart()) {
            OpenMatchManager(EnterData, EnterLevelData);
        } else {
            Zone().buying.OpenToBuyTiLiWindow();
        }
        break;
    case EnterMatchEvent::BuyBooster: Zone().buying.OfferBooster(args.GoodsID); break;
    case EnterMatchEvent::StreakHelp: Zone().events.OpenActivityContinueSuccessWindow(); break;
    }
}

// The free cases come first because UseRoleTiLi spends; its result decides whether the level may
// start.
bool LevelFlow::PayForStart() {
    // The first level is free; so is every level while unlimited stamina runs.
    if (Player().CurNumber == 1) return true;
    // Having the buff isn't enough: an entry whose BuffStamp is 0 counts as run out, and the start
    // is paid for as usual.
    if (const BuffData* buff = Player().FindBuff(BuffId::UnlimitedStamina); buff && buff->BuffStamp > 0) return true;
    return StorageManager::UseRoleTiLi(false);
}

void LevelFlow::OpenMatchManager(const MatchData& CurMatchData, RowPtr<GameMatchLevel> CurMatchLevelData) {
    // With a board already open nothing below runs, so a second call can't spend the boosters
    // again.
    if (matchManager) return;
    Global::ShowGetMouseButtonDownEffect = false;
    std::vector<int> chosen;
    // The choice lives in the window, so it is copied before CloseSelectMatch. Without that window
    // the list stays empty and the board starts without boosters.
    if (enterMatchWindow) chosen = enterMatchWindow->SelectPorpList;
    CloseSelectMatch();
    if (Zone().gameMainUI) Zone().gameMainUI->HideGameMainUI();
    Zone().home.CloseNewGameMainUI();
    if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->CanEnd = false;
    // A request for the next level is for the level just ended, never for one that starts now.
    CanNext = false;

    matchManager.Open([this](const DPSelectedItemEventArgs& args) { OnBoardEvent(args); });
    // Set before InitBoardMatchData, so the global node already points at the new board while the
    // board is being filled.
    Global::MatchGame = matchManager->GetNode();
    // Only boosters that storage really gave up reach the board: if 7 and 8 were chosen and
    // ToUseGoods fails for 8, the board gets just 7.
    std::vector<int> used;
    for (const int id : chosen) {
        if (StorageManager::ToUseGoods(id, 1, false)) used.push_back(id);
    }
    matchManager->InitBoardMatchData(UIMatchType, CurMatchData, CurMatchLevelData, used);
}

// The one way back from a board, shared by its close events, the quit box and both result windows.
// The home is opened while the board still exists, then the result windows close, and the board
// goes last.
void LevelFlow::CloseMatchManager() {
    // A Ref of its own is held, so the three calls all go to the same object.
    if (const Ref<AudioSeWavManager> sound = AudioSeWavManager::Instance) {
        sound->StopAllCoroutines();
        sound->StopAll();
        sound->CanEnd = false;
    }
    // Stopped before the home is opened, so no running board sequence goes on behind it.
    if (matchManager) matchManager->StopAllCoroutines();
    Global::ShowGetMouseButtonDownEffect = true;
    // A player whose CurNumber is still 1 returns to the first level's home; all others get the
    // main view.
    if (Player().CurNumber == 1) {
        Zone().home.OpenNewGameMainUI();
    } else {
        Zone().InitMainUI(GameMainType::Main);
    }
    CloseMatchGameClearWindow();
    CloseMatchGameOverWindow();
    if (matchManager) {
        // Destroy is called through the slot, so it has to come before the slot is closed.
        matchManager->Destroy();
        matchManager.Close();
    }
}

// Plain numeric IDs are matched first and return at once; only events with another ID reach the
// BoardEvent switch. A new BoardEvent must therefore not share an ID with the constants below.
void LevelFlow::OnBoardEvent(const DPSelectedItemEventArgs& args) {
    constexpr int CloseBoard = 0, CloseBoardToo = 3, UsedBooster = 1, StepEnded = 4, LoadingEnded = 104;
    switch (args.ID) {
    case CloseBoard:
    case CloseBoardToo: CloseMatchManager(); return;
    case UsedBooster: Log::Error(fmt::format("使用道具ID:{}", args.GoodsID)); return;
    case StepEnded: Zone().tutorial.CloseMatchMaskGrid(); return;
    case LoadingEnded: CloseLoadingEnterGameWindow(); return;
    default: break;
    }
    switch (args.As<BoardEvent>()) {
    case BoardEvent::TutorialDone: Zone().tutorial.CloseMatchMaskGrid(); break;
    case BoardEvent::TutorialStep: Zone().tutorial.SetMatchMask(args); break;
    case BoardEvent::Quit: AskToQuit(); break;
    case BoardEvent::Cleared:
        // The argument fields are reused per event: here IDType is the match kind, Text the reward
        // and GoodsID the bonus gold.
        OnLevelCleared(static_cast<EnterUIMatchType>(args.IDType), args.Text, args.GoodsID);
        break;
    // For a failed level GoodsID carries the revive count instead.
    case BoardEvent::Failed: OpenMatchGameOverWindow(static_cast<EnterUIMatchType>(args.IDType), args.GoodsID); break;
    case BoardEvent::LoadingBegan: OpenLoadingEnterGameWindow(); break;
    case BoardEvent::LoadingProgress:
        // Progress that arrives after the bar has closed is dropped. For this event IDType is the
        // progress value, not a match kind.
        if (loadingentergame.IsOpen()) loadingentergame->LoadGameProgress(static_cast<float>(args.IDType));
        break;
    case BoardEvent::BoosterWanted: Zone().buying.OfferBooster(args.GoodsID); break;
    }
}

void LevelFlow::AskToQuit() {
    Zone().prompts.OpenBoxMessageWindow({.title = 1008,
                                         .des = 1009,
                                         .type = BoxLayout::CancelAndOk,
                                         .closeLabel = 1010,
                                         .okLabel = 1015,
                                         .okAction = WhileAlive([this] {
                                             // The box goes first, so it doesn't stay over the
                                             // home that CloseMatchManager opens.
                                             Zone().prompts.CloseBoxMessageWindow();
                                             CloseMatchManager();
                                         })});
}

void LevelFlow::OpenLoadingEnterGameWindow() {
    loadingentergame.Open([this](const DPSelectedItemEventArgs& args) {
        if (args.As<LoadingEvent>() != LoadingEvent::Done) return;
        CloseLoadingEnterGameWindow();
        // The board's "Start" animation waits for the bar's own Done event. Closing the bar
        // through LoadingEnded doesn't play it, and a board closed in the meantime is skipped.
        if (matchManager) matchManager->ShowUIMidAni("Start");
    });
}

void LevelFlow::CloseLoadingEnterGameWindow() {
    loadingentergame.Close();
}

void LevelFlow::RefreshWindows() {
    if (enterMatchWindow.IsOpen()) enterMatchWindow->RefreshGoodsNums();
    if (matchManager.IsOpen()) matchManager->RefreshProp();
    if (matchGameOver.IsOpen()) matchGameOver->RefreshWindow();
}

}  // namespace Tolva
