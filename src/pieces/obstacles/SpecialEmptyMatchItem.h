// A further cell of a piece that covers several: it passes the hits and taps it takes to its head, with its own
// cell, so that boosters aim at the cell that was tapped.
#pragma once

#include "board/piece/MatchItem.h"

namespace Tolva {

class SpecialEmptyMatchItem final : public MatchItem {
public:
    // A pooled proxy comes back with its box on, whatever its last head did with it. Heads that want it off say so
    // when they are set up, which is after their proxies.
    void InitMatchItemHandler() override { SetIsBoxActive(true); }
    bool ToFindBarrierSelf() override;
    void NorClear(int ClearColor) override;
    void BombClear(int id) override;
    void OnClick() override;
    void DestoryItem() override;
};

// What a head that lies along a path of cells answers for one of them, when a seeker asks whether to aim there.
class PathHead {
public:
    virtual bool CanToFind(int x, int y) const = 0;

protected:
    ~PathHead() = default;
};

}  // namespace Tolva
