// The card: an obstacle of four cells whose ten gems light one by one as its neighbours clear; it opens a second
// after its last hit point goes.
#pragma once

#include "board/piece/MatchItem.h"

namespace Tolva {

class CardMatchItem final : public MatchItem {
public:
    static constexpr int GemCount = 10;

    void InitMatchItemHandler() override;
    void NorClear(int ClearColor) override;
    void NorClear(int ClearColor, int /*x*/, int /*y*/) override { NorClear(ClearColor); }
    void BombClear(int id) override { NorClear(id); }
    void BombClear(int /*x*/, int /*y*/, int id) override { BombClear(id); }
    void SetClearState() override;
    void DestoryItem() override;
    // The gem that the next neighbour hit lights.
    Ref<Animator> GetObjPos() override;

    void Update() override;

private:
    void OnHurt();

    Controls<Animator> lists{this, "lists", Optional};
    Controls<Animator> objLists{this, "objLists"};
    float _time = 0;
    bool canClear = false;
};

}  // namespace Tolva
