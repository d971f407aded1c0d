// The strip: a ribbon along a path of cells that loses its far end with every hit, one hit for each blast however
// many of its cells the blast covers.
#pragma once

#include "board/piece/MatchItem.h"

namespace Tolva {

class BingDaiMatchItem final : public MatchItem {
public:
    // Once its cells are laid.
    void InitMatchItem() override;
    void NorClear(int ClearColor) override;
    void NorClear(int ClearColor, int x, int y) override;
    void BombClear(int id) override;
    void BombClear(int x, int y, int id) override;
    void SetClearState() override;
    void DestoryItem() override;

private:
    void Shorten(float seconds, float fill);

    Control<Node> obj{this, "obj"};
    Control<Sprite> texture{this, "texture"};
    float fillduanshu = 1;  // Of the fill, what each hit takes.
    int x = 0;              // Cells lost so far.
    Vec2 startPos{0, 0};
};

}  // namespace Tolva
