// The base of the planes that take off, ask the board for a target, fly an arc to it and hit it on landing: the plane
// a plane bomb launches and the one that carries a second bomb. Their clips drive the same steps under the same event
// names but the landing's; what each seeks, how it waits and what its landing does are its own.
#pragma once

#include <string_view>

#include "board/piece/PieceRef.h"
#include "pieces/effects/BoardEffect.h"

namespace Tolva {

class SeekingPlane : public WaitingEffect {
public:
    // Template: ease="InExpo" is the curve of the flight.
    Ease ease = Ease::InExpo;

    // Take-off is over: look for a target.
    virtual void ToFindPlaneFly() = 0;
    // The landing: hit the target's cell and go back to the pool.
    virtual void ClearTargetItem() = 0;

    MatchItem* GetTargetMatchItem() const { return targetMatchItem.Get(); }

    void Configure(const Attributes& attributes) override;
    void Update() final;

protected:
    // `landingEvent` names the clip event of the hit; the arc rises `arcHeight` above the straight line.
    SeekingPlane(std::string_view landingEvent, float arcHeight) : landingEvent_(landingEvent), arcHeight_(arcHeight) {}

    // One frame's seeking, while the plane is on a board.
    virtual void Seek() = 0;
    // Each step of the flight, before the plane moves: may move targetPosition after a target on the move.
    virtual void Steer() {}
    // The flight has reached targetPosition.
    virtual void Arrive() = 0;
    void FlyToTarget();

    int FlyState = 0;        // 0 taking off, 1 seeking.
    bool FlyTarger = false;  // A flight towards the target runs or has ended.
    Tween t;
    Vec2 targetPosition{0, 0};
    PieceRef targetMatchItem;

private:
    bool OnEffectEvent(const AnimationEvent& event) final;

    std::string_view landingEvent_;
    float arcHeight_;
};

}  // namespace Tolva
