// The rocket bomb: two rockets leave its cell in opposite directions, along its row or its column.
#pragma once

#include "pieces/bombs/BombMatchItem.h"

namespace Tolva {

class BombRocketMatchItem final : public BombMatchItem {
public:
    static constexpr int Row = 0;
    static constexpr int Column = 1;

    int RocketType = Row;

    void InitMatchItemHandler() override;
    // Its two rockets leave its cell in opposite directions.
    void CreateRocketFly();

protected:
    void GoOff() override;
};

}  // namespace Tolva
