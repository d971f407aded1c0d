// The plane that a plane bomb launches: it takes off, asks the board for a cell worth hitting, follows that piece
// wherever it falls and hits its cell on landing. Two planes swapped together launch three, which first glide apart.
#pragma once

#include "board/piece/PieceRef.h"
#include "pieces/effects/BoardEffect.h"

namespace Tolva {

class PlaneFly final : public WaitingEffect {
public:
    // The kinds of InitFly: a plane bomb's, and the three of a plane pair, each with its own side.
    static constexpr int FromBomb = 0;
    static constexpr int FirstOfPair = 1;
    static constexpr int LastOfPair = 3;

    // Template: ease="InExpo" is the curve of the flight.
    Ease ease = Ease::InExpo;

    static void Launch(MatchManager& board, Vec2 position, int type);

    void InitFly(MatchManager& board, int type);
    // Take-off is over: look for a target.
    void ToFindPlaneFly();
    // The landing: hit the target's cell and go back to the pool.
    void ClearTargetItem();

    MatchItem* GetTargetMatchItem() const { return targetMatchItem.Get(); }
    // A piece with one hit point left is kept from other seekers.
    void SetTargetMatchItem(MatchItem* item);

    void Configure(const Attributes& attributes) override;
    void Update() override;

private:
    bool OnEffectEvent(const AnimationEvent& event) override;
    void FlyToTarget();
    bool TargetIsLeaving() const;

    int FlyState = 0;  // 0 taking off, 1 seeking.
    bool FlyWait = false;
    bool FlyTarger = false;  // A flight towards the target runs or has ended.
    Tween t;
    Vec2 targetPosition{0, 0};
    PieceRef targetMatchItem;
};

}  // namespace Tolva
