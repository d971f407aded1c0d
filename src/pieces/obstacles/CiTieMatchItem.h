// The magnet: two ends on a path of cells, joined by a body, that eat their way towards each other, one segment for
// each hit on an end. It is counted once, at its last hit.
#pragma once

#include <vector>

#include "board/piece/MatchItem.h"
#include "board/tiles/MatchAutoItem.h"
#include "pieces/obstacles/SpecialEmptyMatchItem.h"

namespace Tolva {

class CiTieMatchItem final : public MatchItem, public PathHead {
public:
    // Once its cells are laid.
    void InitMatchItem() override;
    void InitMatchItemHandler() override;
    void NorClear(int ClearColor) override;
    void NorClear(int ClearColor, int x, int y) override;
    void BombClear(int id) override { NorClear(id); }
    void BombClear(int x, int y, int id) override { NorClear(id, x, y); }
    void DestoryItem() override;

    // Seekers aim at its ends only.
    bool CanToFind(int x, int y) const override;
    bool ToFindBarrierSelf() override { return CanToFind(X, Y); }
    void RefreshList();

private:
    // Takes one hit point and moves an end onto the segment next to it.
    void Advance(bool endA);
    void Arrive(bool endA, Cell cell);
    static void TurnTowards(Node& end, Cell from, Cell to);

    Control<Node> A{this, "A"};
    Control<Node> B{this, "B"};
    Control<Node> parent{this, "parent"};
    Control<CommonMatchItem> firstSegment_{this, "parent/Segment"};
    Cell a_;
    Cell b_;
    std::vector<Ref<CommonMatchItem>> Body;
    std::vector<Ref<Node>> copies_;  // Segments made for this life, removed with it.
    bool canDes = false;
    bool counted_ = false;
};

}  // namespace Tolva
