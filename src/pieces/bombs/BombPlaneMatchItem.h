// The plane bomb: it hits its own cell and the four around it, and sends a plane to a cell that serves a goal.
#pragma once

#include "pieces/bombs/BombMatchItem.h"

namespace Tolva {

class BombPlaneMatchItem : public BombMatchItem {
public:
    void InitMatchItemHandler() override;

    // Sends its plane to a cell worth hitting.
    void CreatePlaneFly();

protected:
    void GoOff() override;
    // Hits the cross of cells and shows its fire.
    virtual void HitCross();
};

// The plane that a light ball makes of a plain piece: it only sends its plane.
class BombPlaneMatchItem1 final : public BombPlaneMatchItem {
protected:
    void HitCross() override {}
};

}  // namespace Tolva
