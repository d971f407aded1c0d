// The light ball. Set off, it stays locked in its cell while its effect removes a colour, and leaves at the end of
// that effect, when the effect's colour clear reaches it.
#pragma once

#include "board/piece/MatchItem.h"

namespace Tolva {

class BombSkillOneMatchItem final : public MatchItem {
public:
    int ClearID = 0;  // The colour it was swapped with; 0 lets the board pick one.

    void InitMatchItemHandler() override;
    // `id` is the plain colour it was swapped with, or anything else for none.
    void BombClear(int id) override;
    void NorClear(int ClearColor) override;
    void DestoryItem() override;

private:
    void ToFindTheSameItem();
};

}  // namespace Tolva
