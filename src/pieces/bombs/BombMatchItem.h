// What the plane, rocket and TNT pieces share: a bomb goes off through BombClear, once, and a plain clear takes it
// away without a blast.
#pragma once

#include "board/piece/MatchItem.h"

namespace Tolva {

class BombMatchItem : public MatchItem {
public:
    // Takes the hit and launches the kind's effect. A bomb that is already spent does nothing, so the swap result or
    // the victory pass cannot set it off a second time.
    void BombClear(int id) final;
    // Leaves without going off.
    void SetClearState() override;
    void DestoryItem() override;

protected:
    virtual void GoOff() = 0;
};

}  // namespace Tolva
