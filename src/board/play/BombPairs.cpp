/*
 * Decides what happens when two bombs have been swapped together. MoveBombScuccess first checks
 * that both pieces survived the slide, then Combine chooses the effect from their ids. Combine
 * only sets states and launches effects; the board sweep later frees the cells or creates the new
 * bomb from those states.
 */
#include "board/play/BombPairs.h"

#include <fmt/format.h>

#include "board/BoardEffects.h"
#include "board/ItemIds.h"
#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/play/HitRouter.h"
#include "board/play/StartBoosters.h"
#include "core/audio/AudioSeWavManager.h"
#include "engine/base/Log.h"

namespace Tolva {
namespace {

using namespace ItemId;

constexpr float CrossFireSeconds = 2;

// Where the twelve rockets of a rocket and a TNT start, from the centre, and which way they fly.
struct RocketStart {
    Vec2 offset;
    int direction;
};
// Each direction has three parallel lanes 64 apart, all 25 from the centre on the other axis. The
// Up rockets, for example, start at x -64, 0 and 64 with y 25.
constexpr RocketStart RocketFan[] = {
    {{25, 0}, RocketDirection::Left},   {{25, 64}, RocketDirection::Left},   {{25, -64}, RocketDirection::Left},
    {{0, 25}, RocketDirection::Up},     {{64, 25}, RocketDirection::Up},     {{-64, 25}, RocketDirection::Up},
    {{-25, 0}, RocketDirection::Right}, {{-25, 64}, RocketDirection::Right}, {{-25, -64}, RocketDirection::Right},
    {{0, -25}, RocketDirection::Down},  {{64, -25}, RocketDirection::Down},  {{-64, -25}, RocketDirection::Down},
};

// The test is a range, so it relies on the ids from Plane to LightBall being bombs without a gap.
bool IsPairBomb(int id) {
    return id >= Plane && id <= LightBall;
}

// A piece that is gone or has left MoveState, for instance because a blast hit it, no longer takes
// part.
bool StillPaired(const PieceRef& piece) {
    return piece && piece->GetStableState() == MatchState::MoveState;
}

}  // namespace

bool BombPairs::HasCombination(int id1, int id2) {
    return IsPairBomb(id1) && IsPairBomb(id2);
}

// The text says that no method exists for combining these two bombs.
void BombPairs::LogMissing(int id1, int id2) {
    Log::Error(fmt::format("缺少两个炸弹的合成方法:{} /{}", id1, id2));
}

void BombPairs::CrossHit(Cell centre) {
    HitRouter hits = board_.Hits();
    hits.SetClearMatchItem(centre.x, centre.y);
    for (const Cell step : {Step::Left, Step::Up, Step::Right, Step::Down}) {
        hits.SetClearMatchItem(centre.x + step.x, centre.y + step.y);
    }
}

// If neither piece is still paired, nothing goes off, but the frame's wait and the check for bombs
// to place still follow. The references are parameters by value, so they stay with the routine
// across the wait.
Routine BombPairs::MoveBombScuccess(PieceRef sweet1, PieceRef sweet2) {
    board_.Flow.Disturb();
    const bool live1 = StillPaired(sweet1);
    const bool live2 = StillPaired(sweet2);
    if (live1 && live2) {
        Combine(*sweet1, *sweet2);
    } else if (live1 || live2) {
        // A blast took one of the pair during the slide: the other goes off alone where it stands.
        MatchItem& survivor = live1 ? *sweet1 : *sweet2;
        // The survivor must leave MoveState and become detectable before it is set off.
        survivor.SetStableState(MatchState::UnStableState);
        survivor.CheckState = MatchCheckState::DetectableState;
        survivor.BombClear(0);
    }
    co_await Wait::NextFrame();
    if (board_.Flow.HasBombsToPlace()) board_.StartBombs().Start();
}

// Expects two ids that HasCombination accepts: the last branch takes whatever the others leave and
// does not check for a light ball.
void BombPairs::Combine(MatchItem& sweet1, MatchItem& sweet2) {
    const int a = sweet1.MatchID;
    const int b = sweet2.MatchID;
    const Cell centre = sweet2.GetCell();
    const Vec2 at = sweet2.GetLocalPosition();
    // SyntheticClear makes the sweep count each bomb, hit the bottom layer under it and free its
    // cell.
    const auto both = [&] {
        sweet1.SetStableState(MatchState::SyntheticClear);
        sweet2.SetStableState(MatchState::SyntheticClear);
    };
    // Matches the pair in either order, so a plane swapped into a TNT acts like a TNT swapped into
    // a plane.
    const auto is = [&](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
    if (a == Plane && b == Plane) {
        both();
        CrossHit(centre);
        MatchTools::GetEffectObj("BombPlaneCrossFire", at, CrossFireSeconds);
        for (int type = 1; type <= 3; ++type) BoardEffects::LaunchPlane(board_, at, type);
    } else if (is(Plane, RowRocket) || is(Plane, ColumnRocket) || is(Plane, Tnt)) {
        both();
        CrossHit(centre);
        MatchTools::GetEffectObj("BombPlaneCrossFire", at, CrossFireSeconds);
        const int partner = a == Plane ? b : a;
        // The branch admits three partners only, so the last arm can stand for TNT without a test.
        const int load = partner == RowRocket      ? CarrierLoad::RowRocket
                         : partner == ColumnRocket ? CarrierLoad::ColumnRocket
                                                   : CarrierLoad::Tnt;
        BoardEffects::LaunchCarrier(board_, at, load, sweet1, sweet2);
    } else if (IsRocket(a) && IsRocket(b)) {
        both();
        // Two rockets fire in all four directions, whichever row or column kinds they were.
        for (const int direction :
             {RocketDirection::Left, RocketDirection::Up, RocketDirection::Right, RocketDirection::Down}) {
            BoardEffects::LaunchRocket(board_, at, direction, centre);
        }
    } else if ((IsRocket(a) && b == Tnt) || (a == Tnt && IsRocket(b))) {
        both();
        if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->PlaySysAudioSe("rocket_tnt_combo");
        for (const RocketStart& start : RocketFan) {
            BoardEffects::LaunchRocket(board_, at + start.offset, start.direction, centre);
        }
    } else if (a == Tnt && b == Tnt) {
        both();
        BoardEffects::BlastTntPair(board_, at, centre);
    } else if (a == LightBall && b == LightBall) {
        both();
        BoardEffects::BlastWholeBoard(board_, at, centre);
        board_.ShowCardCutIn(1);
    } else {
        // A light ball with another bomb: sweet2, whichever it is, turns into the bomb that the ball spreads.
        const int bombId = a == LightBall ? b : a;
        sweet1.SetStableState(MatchState::SyntheticClear);
        // The sweep replaces sweet2 with NextCreateMatchId. For a light ball and a TNT that is
        // ConvertedTnt, while the spreading effect still receives the plain Tnt id.
        sweet2.SetStableState(MatchState::CreateUnstableBomb);
        sweet2.NextCreateMatchId = bombId == Tnt ? ConvertedTnt : bombId;
        // The reservation does not hold up the conversion, because SweepCell handles
        // CreateUnstableBomb before it looks at UnLock.
        sweet2.UnLock = true;
        BoardEffects::TurnColorIntoBombs(board_, at, centre, bombId);
        board_.ShowCardCutIn(1);
    }
}

}  // namespace Tolva
