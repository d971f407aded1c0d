// The plane that a plane bomb launches: it takes off, asks the board for a cell worth hitting, follows that piece
// wherever it falls and hits its cell on landing. Two planes swapped together launch three, which first glide apart.
#pragma once

#include "pieces/effects/SeekingPlane.h"

namespace Tolva {

class PlaneFly final : public SeekingPlane {
public:
    // The kinds of InitFly: a plane bomb's, and the three of a plane pair, each with its own side.
    static constexpr int FromBomb = 0;
    static constexpr int FirstOfPair = 1;
    static constexpr int LastOfPair = 3;

    PlaneFly();

    static void Launch(MatchManager& board, Vec2 position, int type);

    void InitFly(MatchManager& board, int type);
    void ToFindPlaneFly() override;
    void ClearTargetItem() override;
    // A piece with one hit point left is kept from other seekers.
    void SetTargetMatchItem(MatchItem* item);

private:
    void Seek() override;
    // Follows the target as it falls, until it starts to clear.
    void Steer() override;
    void Arrive() override;
    bool TargetIsLeaving() const;

    bool FlyWait = false;
};

}  // namespace Tolva
