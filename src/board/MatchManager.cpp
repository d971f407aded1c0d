/*
 * Sets up one match, lays its board over a run of frames and then steps it until it is stopped.
 * InitBoardMatchData makes the stage, hands the level to the parts and starts StartLoadMatchUI,
 * which lays the layers through a BoardBuilder, prepares effect pools and at last opens the Flow
 * flags for play. The parts share the Flow flags and the stage through the manager.
 * InitializeComponent has to run before the other calls, and calls that touch the board need the
 * stage that InitBoardMatchData makes. Stop ends coroutines, tweens and the timer, whichever way
 * the board goes away.
 */
#include "board/MatchManager.h"

#include <fmt/format.h>

#include "board/MatchTools.h"
#include "board/build/BoardBuilder.h"
#include "board/goals/GoalTracker.h"
#include "board/goals/MatchCollectItem.h"
#include "board/goals/MoveBudget.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/play/BoardSpawner.h"
#include "board/play/BoardSweep.h"
#include "board/play/BombPairs.h"
#include "board/play/FlyInLauncher.h"
#include "board/play/HintPresenter.h"
#include "board/play/HitRouter.h"
#include "board/play/LevelOutcome.h"
#include "board/play/Reshuffler.h"
#include "board/play/ShapeMerger.h"
#include "board/play/StageSwitcher.h"
#include "board/play/StartBoosters.h"
#include "board/play/SwapController.h"
#include "board/play/TargetFinder.h"
#include "board/play/TutorialScript.h"
#include "board/screen/BoosterBar.h"
#include "board/screen/MatchScreen.h"
#include "core/GData.h"
#include "core/GameLog.h"
#include "core/Global.h"
#include "core/Super.h"
#include "core/audio/AudioSeWavManager.h"
#include "core/audio/Music.h"
#include "data/events/ActivityHooks.h"
#include "data/player/CardData.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Cards.h"
#include "data/tables/Help.h"
#include "data/tables/SystemParams.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"

namespace Tolva {
namespace {

// The loading bar's share of each step of the set-up, in percentage points; the last report is the full bar.
constexpr int LayerShare = 10;
constexpr int PoolShare = 2;
constexpr int EffectShare = 6;
// The shares reported before it add up to 6 × 10 + 2 × 2 + 6 = 70, so this value is not the sum of
// the steps.
constexpr int FullBar = 100;
constexpr int SelectBoosterMission = 4;

struct PreparedPool {
    std::string_view name;
    int count;
};
// The two lists are prepared in separate frames, which spreads the cost of filling the pools.
constexpr PreparedPool FirstPools[] = {{"CollectMatchItem", 20}, {"AllBomb", 1}, {"BombPlaneFly", 12}};
constexpr PreparedPool SecondPools[] = {{"BombTNTBombTNT", 1}, {"PlaneFly", 12}, {"TNTBomb", 12}};
constexpr int PreparedEffects = 10;

}  // namespace

TOLVA_COMPONENT(MatchManager);

// Holds the parts behind a pointer, so the header needs only their forward declarations. The parts
// receive the board while parts_ is still null, so their constructors may keep the reference but
// must not call accessors such as Stage() or Goals().
struct MatchManager::Parts {
    explicit Parts(MatchManager& board)
        : spawner(board),
          sweep(board),
          goals(board),
          moves(board),
          hints(board),
          outcome(board),
          shuffler(board),
          merger(board),
          stages(board),
          startBombs(board),
          swaps(board),
          tutorial(board),
          pairs(board),
          flyIns(board) {}

    Ref<BoardStage> stage;
    Ref<MatchScreen> screen;
    Ref<BoosterBar> boosters;
    BoardSpawner spawner;
    BoardSweep sweep;
    GoalTracker goals;
    MoveBudget moves;
    HintPresenter hints;
    LevelOutcome outcome;
    Reshuffler shuffler;
    ShapeMerger merger;
    StageSwitcher stages;
    StartBoosters startBombs;
    SwapController swaps;
    TutorialScript tutorial;
    BombPairs pairs;
    FlyInLauncher flyIns;
    std::vector<int> preMatchID;  // The kinds that the level file places, in the order of first use.
};

// Constructor and destructor are defined here, after Parts, because a unique_ptr cannot delete a
// type that is still incomplete in the header.
MatchManager::MatchManager() = default;

MatchManager::~MatchManager() = default;

// Without the attribute the default of 0.15 stays. The value waits in a field until
// InitializeComponent copies it to the swaps; a later call would change only the field.
void MatchManager::Configure(const Attributes& attributes) {
    UserControl::Configure(attributes);
    configuredFillTime_ = attributes.Get("fillTime", configuredFillTime_);
}

// Builds the parts first, since the two screen components are stored in them, and insists on both
// components because later calls use them without a test.
void MatchManager::InitializeComponent() {
    parts_ = std::make_unique<Parts>(*this);
    parts_->screen = GetComponent<MatchScreen>();
    parts_->boosters = GetComponent<BoosterBar>();
    Require(parts_->screen && parts_->boosters, "The board's template needs MatchScreen and BoosterBar on its root");
    parts_->swaps.fillTime = configuredFillTime_;
}

// Returns before the board is laid: it prepares data and screen, and the coroutine started at the
// end does the laying. The order matters, since the parts read what earlier lines have set.
void MatchManager::InitBoardMatchData(EnterUIMatchType uiMatchType, MatchData _matchData,
                                      RowPtr<GameMatchLevel> _gameLevel, std::vector<int> _selectProp) {
    Parts& parts = *parts_;
    if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->CanEnd = false;
    Raise(BoardEvent::LoadingBegan);
    // The picks are tested here because they are moved into startBombs further down and can't be
    // read from the parameter after that.
    if (!_selectProp.empty()) ActivityHooks::Current().ToGetMissionProgress(SelectBoosterMission, 1);
    // Before the goal counters: a gold counter that starts at 0 must know that it counts up.
    parts.moves.LevelType = _matchData.MatchType;
    const std::vector<std::string> songs = Split(Global::GetSystemParamsData("MatchBGM"), ',');
    std::string song = _matchData.LevelBackgroundSong;
    // The level's own song plays only if the MatchBGM list contains it; otherwise one of the list
    // is drawn. With an empty list the level's song stays, and an empty name starts no music.
    if (std::ranges::find(songs, song) == songs.end() && !songs.empty()) {
        GameLog::Log("随机播放音乐");
        song = songs[Random::Cosmetic().Range(0, static_cast<int>(songs.size()))];
    }
    if (!song.empty()) Global::CommonBgmPlay(song);
    UIMatchType = uiMatchType;
    if (Global::Data && Global::Data->roleData) StorageManager::SaveRoleData(true);
    parts.startBombs.selectProp = std::move(_selectProp);
    parts.stage = parts.stages.MakeStage(_matchData, 0);
    // From here on MatchTools answers for this stage. Its sizes, positions and effect pools are 0
    // or empty without a current stage.
    MatchTools::ChangeMatchPosition(parts.stage);
    parts.stages.InitChildMatchData(_gameLevel);
    parts.spawner.SetUp(_matchData);
    Flow.checkGameOver = false;
    Flow.CanCreateBoard = true;
    Flow.StatGame = true;
    // Stays set while the layers are being laid; StartLoadMatchUI clears it once the board is
    // complete.
    Flow.StopUpdate = true;
    ShowPartner();
    parts.screen->InitMatchManagerUI(*this, _matchData.MatchDifficultyType);
    parts.boosters->Init(*this, _matchData);
    parts.goals.SetUp(_matchData);
    parts.moves.SetUp(_matchData);
    ShowUIMidAni("Empty");
    // Started last, so that the stage, the spawner's colours and IsAnimal are in place. The
    // coroutine waits a frame before it lays anything.
    StartCoroutine(StartLoadMatchUI());
}

// Takes the first card whose Using is 1 and ignores those after it. IsAnimal is set before the row
// is looked up, so it holds even when the card has no row or no head template. It must be set
// before pieces are made, as BoardBuilder::TemplateOf reads it.
void MatchManager::ShowPartner() {
    const RoleData* role = Global::Data ? Global::Data->roleData.get() : nullptr;
    if (!role) return;
    for (const CardData& card : role->GetCardList()) {
        if (card.Using != 1) continue;
        IsAnimal = card.isAnimal != 0;
        const RowPtr<CardDataVO> row = Global::GetCardDataVO(card.ID);
        if (!row) return;
        const Template head =
            IsAnimal ? MatchTools::GetCardAnimalObj(row->CardAnimalHead) : MatchTools::GetCardObj(row->CardHead);
        if (head) Templates::Instantiate(head, parts_->screen->CardHolder());
        return;
    }
}

// Lays one layer per frame so that the loading bar can move. The grid comes first because
// CreateBoardMatchItem refuses a cell without a tile and a placeholder. `stage` and `builder` are
// references kept across the waits, so this coroutine must end before the stage is destroyed; Stop
// sees to that.
Routine MatchManager::StartLoadMatchUI() {
    Parts& parts = *parts_;
    BoardStage& stage = *parts.stage;
    BoardBuilder builder(*this, stage);
    const auto progress = [this](int share) { Raise(BoardEvent::LoadingProgress, {.IDType = share}); };
    co_await Wait::NextFrame();
    progress(LayerShare);
    builder.LayGrid();
    co_await Wait::EndOfFrame();
    progress(LayerShare);
    builder.LayOutline();
    co_await Wait::EndOfFrame();
    progress(LayerShare);
    // Collects each kind once in preMatchID, which the effect loop below goes through. The bottom
    // and top layers add to the same list.
    builder.LayMainLayer(&parts.preMatchID);
    // The main layer has skipped the path-shaped ids; this fills their cells.
    builder.LayPaths(true);
    co_await Wait::EndOfFrame();
    progress(LayerShare);
    builder.LayBottomLayer(&parts.preMatchID);
    co_await Wait::EndOfFrame();
    progress(LayerShare);
    builder.LayTopLayer(&parts.preMatchID);
    // Runs after the main layer and the paths, because it colours only the cells that still hold
    // an empty placeholder.
    if (stage.matchData.LevelStartRandomItem) builder.LayStartColours();
    co_await Wait::EndOfFrame();
    progress(LayerShare);
    MatchTools::PreEffecrObj("ToFindSameBomb", 4);
    co_await Wait::EndOfFrame();
    progress(PoolShare);
    for (const PreparedPool& pool : FirstPools) MatchTools::PreEffecrObj(pool.name, pool.count);
    co_await Wait::EndOfFrame();
    progress(PoolShare);
    for (const PreparedPool& pool : SecondPools) MatchTools::PreEffecrObj(pool.name, pool.count);
    co_await Wait::EndOfFrame();
    progress(EffectShare);
    // Waits a frame per kind, even for one without an effect, so a level with 30 kinds spends 30
    // frames here.
    for (const int id : parts.preMatchID) {
        const RowPtr<GMatchItemData> row = Global::GetAllGMatchItemData().Find(id);
        if (row && row->AniEffectID != "0") MatchTools::PreEffecrObj(row->AniEffectID, PreparedEffects);
        co_await Wait::EndOfFrame();
    }
    progress(FullBar);
    co_await Wait::Seconds(1);
    StartCoroutine(parts.spawner.CreateRandomNormal());
    // The flags open only now, when the layers are laid and the pools are ready.
    Flow.gameOver = false;
    Flow.gameEnd = false;
    Flow.StopCreate = false;
    Flow.IsControl = true;
    Flow.StopUpdate = false;
    Flow.ResetBoard();
    const RoleData* role = Global::Data ? Global::Data->roleData.get() : nullptr;
    // The tutorial gets 0 when the intro is off or no role is loaded, and the role's CurNumber
    // otherwise.
    parts.tutorial.Begin(PlaysIntro && role ? role->CurNumber : 0);
    Flow.CanHelpWindow = false;
    const int level = stage.matchData.Level;
    const std::string seen = fmt::format("Level_{}", level);
    const RowPtr<HelpData> help = PlaysIntro ? Global::GetHelpLevelID(level) : nullptr;
    // The help page opens once per level, remembered under a key such as "Level_12", and not when
    // the level is the one stored as last failed. The key is written on opening, so it counts as
    // seen however the window closes.
    if (help && Preferences::GetInt(seen, 0) == 0 && StorageManager::GetLevelFailLevel() != level) {
        Flow.CanHelpWindow = true;
        // The callback may come after the board has gone; WhileAlive keeps it from touching a dead
        // `this`.
        Super::OpenHelpUIWindow(help->ID, WhileAlive([this] { Flow.CanHelpWindow = false; }));
        Preferences::SetInt(seen, 1);
    }
    Flow.canPropBomb = true;
    Flow.canContinueBomb = true;
    parts.startBombs.Start();
}

// Steps the sweep as soon as a stage exists, also during loading. Flow.StopUpdate is not tested
// here; only Stop ends the steps.
void MatchManager::Update() {
    if (parts_ && parts_->stage && !stopped_) parts_->sweep.Step(Time::Delta());
}

// Runs its body once: Destroy and OnDestroy may both call it, and stopped_ is set first so that a
// nested call returns at once. Without parts there is nothing to end.
void MatchManager::Stop() {
    if (stopped_ || !parts_) return;
    stopped_ = true;
    StopAllCoroutines();
    KillTweensInside(GetNode());
    parts_->moves.StopMatchTimer();
    parts_->startBombs.Stop();
    // Clears the current stage only if it is still this board's, so that a board which has since
    // taken over keeps its own.
    if (MatchTools::CurrentStage() == parts_->stage) MatchTools::ChangeMatchPosition(nullptr);
}

// Stops the coroutines and tweens before the stage nodes go, since these still refer to pieces on
// them. The waiting stage is a node of its own and has to be destroyed separately.
void MatchManager::Destroy() {
    UserControl::Destroy();
    GameLog::Log("清理棋盘");
    Stop();
    if (parts_ && parts_->stage) parts_->stage->GetNode().Destroy();
    if (parts_ && parts_->stages.waiting) parts_->stages.waiting->GetNode().Destroy();
}

// Covers a board that goes away without a call to Destroy. After Destroy it finds stopped_ set and
// does nothing.
void MatchManager::OnDestroy() {
    Stop();
}

void MatchManager::ReviceLevel() {
    parts_->outcome.ReviceLevel();
}

void MatchManager::ShowUIMidAni(std::string_view ani) {
    parts_->screen->ShowUIMidAni(ani);
}

void MatchManager::ShowCardUnLock(std::string_view cardname) {
    parts_->screen->ShowCardUnLock(cardname);
}

void MatchManager::RefreshMainBg(int cardid) {
    parts_->screen->RefreshMainBg(cardid);
}

void MatchManager::HideSkipObj() {
    parts_->screen->HideSkipObj();
}

void MatchManager::ShowMaskProp(int type) {
    parts_->boosters->ShowMaskProp(type);
}

void MatchManager::RefreshProp() {
    parts_->boosters->RefreshProp();
}

// Gives an empty reference before the stage is made. The parts themselves must exist already.
Ref<MatchItem> MatchManager::PieceAt(int x, int y) const {
    if (!parts_->stage) return {};
    return parts_->stage->ItemAll[{x, y}];
}

// This and the hit calls below go through a HitRouter made for the one call, so nothing may be
// kept in the router between hits.
void MatchManager::SetClearMatchItem(int x, int y) {
    Hits().SetClearMatchItem(x, y);
}

void MatchManager::SetHurtClearMatchItem(int x, int y, int id) {
    Hits().SetHurtClearMatchItem(x, y, id);
}

void MatchManager::SetPropClearMatchItem(int x, int y) {
    Hits().SetPropClearMatchItem(x, y);
}

void MatchManager::ClearBottomBoard(int x, int y) {
    Hits().ClearBottomBoard(x, y);
}

void MatchManager::ClearItemAndBarrier(int x, int y, int clearColor, bool IsClearMySelf, bool isClearNear,
                                       bool isClearTop) {
    Hits().ClearItemAndBarrier(x, y, clearColor, IsClearMySelf, isClearNear, isClearTop);
}

bool MatchManager::CheckIsCollectClear(MatchItem& item) {
    return parts_->goals.CheckIsCollectClear(item);
}

void MatchManager::UpdateCurMissionProgress(int matchId, int num) {
    parts_->goals.UpdateCurMissionProgress(matchId, num);
}

Ref<MatchCollectItem> MatchManager::FindOpenGoal(int collectId) {
    return parts_->goals.OpenGoal(collectId);
}

// Places one piece on a given cell of the stage in play. The overload with three parameters goes
// to the fly-ins instead.
Ref<MatchItem> MatchManager::CreateBoardMatchItem(int x, int y, int matchId, bool isClear, bool CheckId) {
    return Builder().CreateBoardMatchItem(x, y, matchId, isClear, CheckId);
}

void MatchManager::CreateBoardMatchItem(MatchItem& start, int id, int count) {
    parts_->flyIns.CreateBoardMatchItem(start, id, count);
}

Ref<MatchItem> MatchManager::CreateEmptyItem(int x, int y) {
    return Builder().CreateEmptyItem(x, y);
}

void MatchManager::DoShakePosition(float waittime) {
    parts_->stage->DoShakePosition(waittime);
}

Vec2 MatchManager::PropObjPosition(int type) const {
    return parts_->boosters->SlotPosition(type);
}

// Dereferences without a test, so callers need a stage; PieceAt is the call that copes without
// one.
BoardStage& MatchManager::Stage() const {
    return *parts_->stage;
}

// Changes the manager's stage and the one MatchTools uses together; if they differed, pieces would
// go to one board and positions come from the other.
void MatchManager::SetStage(Ref<BoardStage> stage) {
    parts_->stage = stage;
    MatchTools::ChangeMatchPosition(stage);
}

// Bound to the stage of this moment. A builder kept across SetStage would go on laying the former
// stage, so ask for a new one.
BoardBuilder MatchManager::Builder() {
    return BoardBuilder(*this, *parts_->stage);
}

TargetFinder MatchManager::Finder() {
    return TargetFinder(*this);
}

HitRouter MatchManager::Hits() {
    return HitRouter(*this);
}

// This and the accessors below hand out a changeable part from a const method, because the
// constness of the manager does not pass through parts_. The references last as long as the
// manager's parts.
BoardSpawner& MatchManager::Spawner() const {
    return parts_->spawner;
}

BoardSweep& MatchManager::Sweep() const {
    return parts_->sweep;
}

BoosterBar& MatchManager::Boosters() const {
    return *parts_->boosters;
}

FlyInLauncher& MatchManager::FlyIns() const {
    return parts_->flyIns;
}

GoalTracker& MatchManager::Goals() const {
    return parts_->goals;
}

HintPresenter& MatchManager::Hints() const {
    return parts_->hints;
}

LevelOutcome& MatchManager::Outcome() const {
    return parts_->outcome;
}

MatchScreen& MatchManager::Screen() const {
    return *parts_->screen;
}

MoveBudget& MatchManager::Moves() const {
    return parts_->moves;
}

Reshuffler& MatchManager::Shuffler() const {
    return parts_->shuffler;
}

ShapeMerger& MatchManager::Merger() const {
    return parts_->merger;
}

StageSwitcher& MatchManager::Stages() const {
    return parts_->stages;
}

StartBoosters& MatchManager::StartBombs() const {
    return parts_->startBombs;
}

SwapController& MatchManager::Swaps() const {
    return parts_->swaps;
}

TutorialScript& MatchManager::Tutorial() const {
    return parts_->tutorial;
}

BombPairs& MatchManager::Pairs() const {
    return parts_->pairs;
}

}  // namespace Tolva
