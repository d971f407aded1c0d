// What the board reports to the controller.
#pragma once

#include "board/model/Cell.h"

namespace Tolva {

enum class BoardEvent {
    // obj: the open cells, a std::vector<int> of x, y pairs. obj1: a std::vector<ControlMatchItem>. IDType: the text.
    TutorialStep = 5,
    Quit = 6,
    TutorialDone = 7,
    Cleared = 101,  // IDType: the entry kind. Text: the level's reward. GoodsID: the bonus gold.
    Failed = 102,   // IDType: the entry kind. GoodsID: the continues used so far.
    LoadingBegan = 103,
    LoadingProgress = 105,  // IDType: percentage points to add.
    BoosterWanted = 106,    // GoodsID: the booster that the player has none of.
};

// One guided move of a tutorial step.
struct ControlMatchItem {
    int X = 0;
    int Y = 0;
    int MoveDir = MoveDirection::Tap;
};

}  // namespace Tolva
