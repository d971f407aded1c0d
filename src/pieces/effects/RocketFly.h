// A rocket: it crosses the board in a straight line from a cell for half a second, hitting each cell its box
// reaches once. Rockets along a row come from the template "RocketFly", along a column from "RocketUpFly".
#pragma once

#include "board/model/Cell.h"
#include "pieces/effects/BoardEffect.h"

namespace Tolva {

class RocketFly final : public WaitingEffect {
public:
    // In board units and seconds.
    float InitSpeed = 1500;
    float MaxSpeed = 1500;
    float AddSpeed = 1500;
    float endtime = 0.5f;

    static void Launch(MatchManager& board, Vec2 position, int direction, Cell from);
    static std::string_view PoolOf(int direction);

    void InitFly(MatchManager& board, int type, int x, int y);

    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void GetNextPos(Cell cell);

    int MoveDir = 0;
    Cell start_;
    Cell next_;
    float CurSpeed = 0;
    float livetime = 0;
    Vec2 dir{0, 0};
    bool ClearFinish = false;  // It started off the board and hits nothing.
};

}  // namespace Tolva
