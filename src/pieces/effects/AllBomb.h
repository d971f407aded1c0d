// The sweep of two light balls swapped together: a box that grows from one cell over the whole board. While it runs
// nothing falls or spawns and the player cannot act, so no piece replaces a cleared one until it ends.
#pragma once

#include "engine/physics/Trigger.h"
#include "pieces/effects/BoardEffect.h"

namespace Tolva {

class AllBomb final : public BoardEffect, public IBanControl {
public:
    void InitAllBomb(MatchManager& board, int x, int y);
    void ClearAllBomb();

    void AddIBanControlList() override;
    void RemoveIBanControlList() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

private:
    bool OnEffectEvent(const AnimationEvent& event) override;

    Control<Sprite> sprite{this, "sprite"};
    Control<Trigger> boxColider{this, {}};
    bool banning_ = false;
};

}  // namespace Tolva
