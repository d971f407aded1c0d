/*
 * Runs the end of a level. CheckGameOver leads to Fail, to Win or to the next child board, and
 * does nothing once Result has left Playing. Win fixes the figures for the bonus gold and starts
 * WaitClear, which spends the remaining moves on bombs, sets them off and then reports. Skip
 * reports at once, and the coroutine sees isSkipFinish and ends without a second report. After a
 * failure ReviceLevel hands out extra moves or seconds and sets Result back to Playing, which lets
 * CheckGameOver decide again.
 */
#include "board/play/LevelOutcome.h"

#include <fmt/format.h>

#include "board/BoardEffects.h"
#include "board/BoardEvent.h"
#include "board/ItemIds.h"
#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/goals/GoalTracker.h"
#include "board/goals/MatchCollectItem.h"
#include "board/goals/MoveBudget.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/play/BoardSpawner.h"
#include "board/play/BoardSweep.h"
#include "board/play/HintPresenter.h"
#include "board/play/Reshuffler.h"
#include "board/play/StageSwitcher.h"
#include "board/play/TargetFinder.h"
#include "board/screen/MatchScreen.h"
#include "core/GameLog.h"
#include "core/audio/AudioSeWavManager.h"
#include "data/events/ActivityHooks.h"
#include "data/storage/StorageManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace Tolva {
namespace {

// Gold for each bomb left on the board at the win, and for each move left.
constexpr int GoldPerBomb = 3;
constexpr int GoldPerLightBall = 5;
constexpr int GoldPerMove = 3;
constexpr int CoinsPerBomb = 3;
constexpr int CoinsPerLightBall = 5;
// Rockets and TNTs after the first few of the detonation go off without their own sound.
constexpr int LoudBlasts = 5;
constexpr float RaySeconds = 0.4f;
constexpr float RayFlight = 0.2f;
constexpr std::string_view Ray = "SkillBombBomblRayBrown";
constexpr int BonusBombs[] = {ItemId::Plane, ItemId::RowRocket, ItemId::ColumnRocket, ItemId::Tnt};

void Play(std::string_view sound) {
    if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->PlaySysAudioSe1(sound);
}

int RocketOf(int draw) {
    return draw == 0 ? ItemId::RowRocket : ItemId::ColumnRocket;
}

}  // namespace

bool LevelOutcome::GoalStillMoving() const {
    // A goal can still change while collected pieces fly or while a piece on any of the three
    // layers is in a passing state such as clearing, merging or being created. A verdict given
    // then could come too early.
    if (board_.Goals().FlightsInAir()) return true;
    const BoardStage& stage = board_.Stage();
    for (const Cell cell : stage.Cells()) {
        for (const MatchItem* piece : {stage.ItemAll[cell], stage.TopItemAll[cell], stage.BomItem1All[cell]}) {
            if (piece && piece->IsIn(MatchState::ClearingState, MatchState::ClearBombState, MatchState::CanClearState,
                                     MatchState::SyntheticState, MatchState::SyntheticClear, MatchState::CreateState,
                                     MatchState::CreateIngState, MatchState::IsHeart, MatchState::CreateUnstableBomb,
                                     MatchState::UnstableBomb)) {
                return true;
            }
        }
    }
    return false;
}

void LevelOutcome::CheckGameOver() {
    BoardFlow& flow = board_.Flow;
    if (flow.gameOver || Result != LevelResult::Playing) return;
    const MoveBudget& moves = board_.Moves();
    const bool gold = moves.LevelType == LevelMode::Gold;
    StageSwitcher& stages = board_.Stages();
    // With moves left the level can only be won, not lost. A Gold level is not even won yet: it
    // goes on until its budget is spent.
    if (!moves.IsSpent()) {
        if (gold || !board_.Goals().AllMet()) return;
        if (stages.canNextChild) {
            // Bombs still running belong to the old board.
            if (flow.HasRunningBombs()) return;
            stages.StartNextChildMatchLevel();
            return;
        }
        return Win();
    }
    // The last move may still be working. Each of these conditions can yet bring in a missing
    // goal, so the verdict waits for a later call.
    if (flow.HasRunningBombs() || flow.GetWaitFaillList() || flow.CanCardUnLuck || GoalStillMoving()) return;
    // A Gold level cannot fail: once its budget is spent it moves to the next child board or is
    // won, whatever the goals say.
    if (!gold && !board_.Goals().AllMet()) return Fail();
    if (stages.canNextChild) return stages.StartNextChildMatchLevel();
    flow.isSkipFinish = false;
    Win();
}

void LevelOutcome::Fail() {
    BoardFlow& flow = board_.Flow;
    Log::Error("通关失败");
    flow.gameEnd = true;
    flow.gameOver = true;
    Result = LevelResult::Lost;
    // The event carries the count before the increment, so the first failure reports 0 and leaves
    // ReviceCount at 1.
    board_.Raise(BoardEvent::Failed, {.IDType = static_cast<int>(board_.UIMatchType), .GoodsID = ReviceCount});
    ++ReviceCount;
}

void LevelOutcome::Win() {
    BoardFlow& flow = board_.Flow;
    flow.gameOver = true;
    Log::Error("通关成功:" + board_.Stage().matchData.LevelAward);
    ActivityHooks::Current().ToCollectProgress(board_.Goals().CurMissionProcessDic);
    // EndGold and EndStep must be taken before WaitClear starts, because it lowers the moves to
    // zero or near it and fills the board with new bombs. Counted later, a move turned into a bomb
    // would be paid as a bomb instead of as a move.
    EndGold = 0;
    EndStep = board_.Moves().CurSteps();
    const BoardStage& stage = board_.Stage();
    for (const Cell cell : stage.Cells()) {
        const MatchItem* piece = stage.GridAll[cell] ? stage.ItemAll[cell] : nullptr;
        if (!piece || piece->Type != MatchType::BOMB) continue;
        // The range test relies on the ids from Plane to Tnt being the bombs of the lower rate.
        // Two rockets and one light ball give 3 + 3 + 5 = 11.
        if (piece->MatchID >= ItemId::Plane && piece->MatchID <= ItemId::Tnt) EndGold += GoldPerBomb;
        if (piece->MatchID == ItemId::LightBall) EndGold += GoldPerLightBall;
    }
    Result = LevelResult::Won;
    board_.StartCoroutine(WaitClear());
    flow.checkGameOver = true;
}

int LevelOutcome::RewardGold() const {
    const std::vector<int> values = ParseInts(board_.Stage().matchData.LevelAward);
    // A single number is the gold itself; a longer list is read as pairs of goods id and amount.
    // For 5, 2, 0, 40 the id 5 is passed over and the id 0 gives 40. A last id without an amount
    // is ignored, and a list without id 0 gives 0.
    if (values.empty()) return 0;
    if (values.size() == 1) return values.front();
    for (size_t i = 0; i + 1 < values.size(); i += 2) {
        // Goods id 0 is gold.
        if (values[i] == 0) return values[i + 1];
    }
    return 0;
}

int LevelOutcome::BonusGold() const {
    // With EndGold 11 and four moves left this is 11 + 3 * 4 = 23. Both values are fixed at the
    // win, so skipping the show does not change this part. Only a Gold level adds what was
    // collected in play.
    int gold = EndGold + GoldPerMove * EndStep;
    if (board_.Moves().LevelType == LevelMode::Gold) {
        if (const int* collected = board_.Goals().ColID.Find(Global::GetGoldMatchId())) gold += *collected;
    }
    return gold;
}

void LevelOutcome::ReportCleared() {
    if (reported_) return;
    // Set before the event is raised, so a handler that gets back here returns at once.
    reported_ = true;
    board_.Screen().HideSkipObj();
    board_.Raise(BoardEvent::Cleared, {.IDType = static_cast<int>(board_.UIMatchType),
                                       .GoodsID = BonusGold(),
                                       .Text = board_.Stage().matchData.LevelAward});
}

void LevelOutcome::Skip() {
    board_.Flow.isSkipFinish = true;
    ReportCleared();
}

Routine LevelOutcome::WaitClear() {
    BoardFlow& flow = board_.Flow;
    if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->CanEnd = true;
    MatchScreen& screen = board_.Screen();
    screen.ShowSkipObj();
    board_.Spawner().SetEqualPlainColours();
    GoalTracker& goals = board_.Goals();
    MoveBudget& moves = board_.Moves();
    // The first goal counter is turned into a gold counter, starting from the level's own reward,
    // and the old goals are dropped. A Gold level keeps its counter and its ColID entry, which
    // BonusGold still has to read. The screen must supply at least one counter, as front() is
    // taken without a test.
    if (moves.LevelType != LevelMode::Gold) {
        const std::vector<Ref<MatchCollectItem>> counters = screen.GoalCounters(1);
        goals.ColID.clear();
        goals.ColDict.clear();
        const RowPtr<GMatchItemData> gold = Global::GetGMatchItemData(Global::GetGoldMatchId());
        counters.front()->SetCollectGold(Global::GetGoldMatchId(), gold ? gold->CollectSprite : "", RewardGold(),
                                         board_);
        goals.ColID[Global::GetGoldMatchId()] = 0;
        goals.ColDict[Global::GetGoldMatchId()] = counters.front();
    }
    // On a board that is not steady the whole bomb show is left out; the gold is reported all the
    // same, since it does not depend on the show.
    const bool armed = board_.Sweep().CheckBoardSteady();
    co_await Wait::EndOfFrame();
    if (armed) {
        const std::vector<MatchItem*> picked = board_.Finder().FindRandomList(moves.CurSteps());
        // Pieces can vanish during the waits below, so the raw pointers are turned into references
        // that can be tested.
        std::vector<PieceRef> pieces(picked.begin(), picked.end());
        for (const PieceRef& piece : pieces) {
            // The move is used up even if the ray cannot be made or the piece has gone; in that
            // case the short wait is skipped too.
            moves.SetCurSteps(moves.CurSteps() - 1);
            const Ref<Node> ray = MatchTools::GetEffectObj(Ray, screen.StepWorldPosition(), RaySeconds);
            if (!ray || !piece) continue;
            Play("SE_countdown_item_New02");
            ray->SetPosition(screen.StepWorldPosition());
            board_.Tweens()
                .MoveLocal(ray, piece->GetLocalPosition(), RayFlight)
                .SetEase(Ease::Linear)
                .OnComplete([piece] {
                    // The piece is tested again on landing, as it may have gone or begun to leave
                    // during the flight.
                    if (!piece || piece->IsLeaving()) return;
                    Play("remaining_item_land1");
                    piece->SetNextCreateState(BonusBombs[Random::Game().Range(0, std::size(BonusBombs))]);
                });
            co_await Wait::Seconds(BoardFlow::ShortWait);
        }
        if (!pieces.empty()) {
            co_await Wait::Seconds(BoardFlow::ShortWait);
            co_await Wait::Seconds(0.5f);
        }
        // Give the sweep a frame to turn the marked pieces into bombs.
        co_await Wait::NextFrame();
        BoardStage& stage = board_.Stage();
        int rockets = 0, tnts = 0;
        const Ref<MatchCollectItem> counter = screen.GoalCounters(1).front();
        for (const Cell cell : stage.Cells()) {
            MatchItem* piece = stage.GridAll[cell] ? stage.ItemAll[cell] : nullptr;
            if (!piece || piece->Type != MatchType::BOMB) continue;
            // A bomb that an earlier bomb of this pass has set off sends its coins and does not go off again.
            if (piece->Hp > 0) piece->BombClear(0);
            // The coins are chosen by id after the bomb has been set off, so a bomb already at
            // zero Hp still pays: 5 for a light ball, 3 for the others.
            int coins = 0;
            if (piece->MatchID == ItemId::Plane) coins = CoinsPerBomb;
            if (ItemId::IsRocket(piece->MatchID)) {
                coins = CoinsPerBomb;
                // Rockets and TNTs have separate counters, so up to five of each are heard.
                if (rockets++ < LoudBlasts) Play("rocket_explode");
            }
            if (piece->MatchID == ItemId::Tnt) {
                coins = CoinsPerBomb;
                if (tnts++ < LoudBlasts) Play("tnt_explode");
            }
            if (piece->MatchID == ItemId::LightBall) coins = CoinsPerLightBall;
            for (int i = 0; i < coins; ++i) BoardEffects::FlyBonusCoin(board_, piece->GetLocalPosition(), i, *counter);
        }
        co_await Wait::Seconds(0.6f);
        while (!board_.Sweep().CheckBoardSteady()) co_await Wait::NextFrame();
    }
    co_await Wait::Seconds(BoardFlow::ShortWait);
    // After a skip the report has already gone out, and the flow flags are left as they are.
    if (flow.isSkipFinish) co_return;
    flow.gameOver = true;
    flow.gameEnd = false;
    ReportCleared();
}

void LevelOutcome::ReviceLevel() {
    BoardFlow& flow = board_.Flow;
    // The flow is reset first; the moves, bombs and flags set below then apply to the fresh state.
    flow.ResetBoard();
    board_.Shuffler().ResetCount = 0;
    MoveBudget& moves = board_.Moves();
    const int extra = StorageManager::GetLevelFailStep();
    if (moves.LevelType == LevelMode::Time) {
        // The two modes differ: a Time level has its clock set to the extra amount, while
        // otherwise the amount is added to the moves that remain.
        moves.SetSeconds(extra);
    } else {
        moves.SetCurSteps(moves.CurSteps() + extra);
    }
    GameLog::LogGreen(fmt::format("复活次数:{}", ReviceCount));
    std::vector<int> bombs;
    // Fail has already raised the count, so the first continue sees 1 and gives no bomb. The
    // second gives a rocket, the third a rocket and a TNT, and from the fourth on a light ball
    // comes with them.
    if (ReviceCount >= 2) bombs.push_back(RocketOf(Random::Game().Range(0, 2)));
    if (ReviceCount >= 3) bombs.push_back(ItemId::Tnt);
    if (ReviceCount >= 4) bombs.push_back(ItemId::LightBall);
    const std::vector<MatchItem*> pieces = board_.Finder().FindRandomList(static_cast<int>(bombs.size()));
    // The loop runs over the pieces found, so if there are fewer than bombs the last bombs are
    // dropped, the light ball first.
    for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->SetNextCreateState(bombs[i]);
    // Result and gameOver must both be reset, since CheckGameOver returns early on either.
    Result = LevelResult::Playing;
    flow.gameEnd = false;
    flow.gameOver = false;
    flow.IsControl = true;
}

}  // namespace Tolva
