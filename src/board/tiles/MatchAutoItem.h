// One tile of a connected area, drawn from four quarter sprites.
#pragma once

#include "board/model/Cell.h"
#include "engine/scene/Control.h"
#include "engine/widgets/Sprite.h"

namespace Tolva {

class MatchAutoItem final : public Component {
public:
    // Upper left, upper right, lower left, lower right.
    Controls<Sprite> SprList{this, "SprList"};
    Cell point;

    void SprClear();
};

// One body segment of a piece that lies along a path.
class CommonMatchItem final : public Component {
public:
    int X = 0;
    int Y = 0;
    Control<Sprite> sprite{this};
};

}  // namespace Tolva
