// The TNT bomb: a blast over the 5 x 5 cells around it. The converted TNT, which a light ball makes, hurts instead
// and makes no sound of its own, since the light ball sounds for all of them.
#pragma once

#include "pieces/bombs/BombMatchItem.h"

namespace Tolva {

class BombTNTMatchItem : public BombMatchItem {
public:
    void InitMatchItemHandler() override;
    // The blast at the centre of its cell.
    void CreateTNTBomb();

protected:
    void GoOff() override;
};

class BombTNTMatchItem1 final : public BombTNTMatchItem {
protected:
    void GoOff() override;
};

}  // namespace Tolva
