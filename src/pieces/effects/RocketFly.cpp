/*
 * Moves a rocket in a straight line and clears the cells it touches. Launch takes it from the pool
 * of its direction and InitFly resets it; FixedUpdate then moves it and counts its life, while
 * OnTriggerEnter does the hitting. Time alone ends a flight, and not the board's edge, so even a
 * rocket that hits nothing stays on the waiting list until endtime has passed.
 */
#include "pieces/effects/RocketFly.h"

#include <optional>

#include "board/BoardEffects.h"
#include "board/MatchManager.h"
#include "board/piece/MatchItem.h"

namespace Tolva {

TOLVA_COMPONENT(RocketFly);

namespace {

struct Heading {
    float rotation;  // Degrees: the art points up.
    Vec2 dir;
    Cell step;
};

std::optional<Heading> HeadingOf(int direction) {
    switch (direction) {
    case RocketDirection::Left: return Heading{90, {-1, 0}, Step::Left};
    case RocketDirection::Up: return Heading{0, {0, 1}, Step::Up};
    case RocketDirection::Right: return Heading{-90, {1, 0}, Step::Right};
    case RocketDirection::Down: return Heading{180, {0, -1}, Step::Down};
    default: return std::nullopt;
    }
}

}  // namespace

void BoardEffects::LaunchRocket(MatchManager& board, Vec2 position, int direction, Cell from) {
    RocketFly::Launch(board, position, direction, from);
}

std::string_view RocketFly::PoolOf(int direction) {
    return direction == RocketDirection::Up || direction == RocketDirection::Down ? "RocketUpFly" : "RocketFly";
}

void RocketFly::Launch(MatchManager& board, Vec2 position, int direction, Cell from) {
    Take<RocketFly>(PoolOf(direction), position)->InitFly(board, direction, from.x, from.y);
}

void RocketFly::InitFly(MatchManager& board, int type, int x, int y) {
    _matchManager = board;
    // Needs the board set on the line before, since the registration goes through it.
    AddWatiingList();
    livetime = 0;
    start_ = {x, y};
    MoveDir = type;
    CurSpeed = InitSpeed;
    ClearFinish = false;
    // A reused rocket would otherwise skip the cells hit in its last flight.
    ve2list.clear();
    // Told no direction, it flies on as it last did, for its half second like any other.
    const std::optional<Heading> heading = HeadingOf(type);
    if (!heading) return;
    GetNode().SetRotation(heading->rotation);
    dir = heading->dir;
    GetNextPos(start_ + heading->step);
}

void RocketFly::GetNextPos(Cell cell) {
    // Valid columns run from 0 to ItemX() - 1 and rows from 0 to ItemY() - 1. A rocket sent left
    // from column 0 fails this test and flies on without hitting.
    if (cell.x >= 0 && cell.x < MatchTools::ItemX() && cell.y >= 0 && cell.y < MatchTools::ItemY()) {
        next_ = cell;
    } else {
        ClearFinish = true;
    }
}

void RocketFly::FixedUpdate() {
    if (!_matchManager) return;
    const float delta = Time::Delta();
    livetime += delta;
    if (livetime > endtime) {
        // Must come before the board is let go, or the rocket would stay on the waiting list.
        RemoveWaitingList();
        _matchManager = {};
        ReturnToPool();
        return;
    }
    // With the default values the speed is 1500 from the start and stays there: a step of 0.02
    // seconds moves the rocket 30 units, and half a second about 750.
    CurSpeed = CurSpeed >= MaxSpeed ? MaxSpeed : CurSpeed + AddSpeed * delta;
    SetLocalPosition(GetLocalPosition() + dir * (CurSpeed * delta));
}

void RocketFly::OnTriggerEnter(Collider& other) {
    if (ClearFinish || !_matchManager) return;
    const MatchItem* piece = TouchedPiece(other);
    if (!piece) return;
    const Cell cell = piece->GetCell();
    if (FirstHitOn(cell)) Board().SetClearMatchItem(cell.x, cell.y);
}

}  // namespace Tolva
