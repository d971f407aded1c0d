// Brings new pieces in at the spawner cells, one a frame into each free spawner: first the pieces carried over from
// the board before, then kinds drawn from the cell's own table or the stage's weighted colours.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/model/PreFullGrid.h"
#include "data/levels/MatchData.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace Tolva {

class MatchItem;
class MatchManager;

class BoardSpawner {
public:
    explicit BoardSpawner(MatchManager& board) : board_(board) {}

    std::vector<int> BaseRandomId;  // The kinds that spawn, in level order.
    std::vector<int> BaseWeight;    // Their running sums of weights.
    int MaxWeight = 0;
    std::map<std::string, PreFullGrid> PreWeight;  // Keyed "x,y".
    // Spawned pieces that can fall; the sweep removes one that has lost its cell.
    std::vector<Ref<MatchItem>> ControlMatchItem;
    // Per column, the pieces carried over from the board before, the lowest last. Empty stacks are never kept.
    std::map<int, std::vector<Ref<MatchItem>>> LastItemAll;
    bool HasCarried = false;

    // The weights and the tables of a stage.
    void SetUp(const MatchData& data);
    // Gives every colour the same weight, topping the list up to four plain colours.
    void SetEqualPlainColours();
    int GetRandomId(int x, int y);
    Routine CreateRandomNormal();
    void Pass();

private:
    int WeightedDraw() const;
    bool TakeCarried(int x, int y);

    MatchManager& board_;
};

}  // namespace Tolva
