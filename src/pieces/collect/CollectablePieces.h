// The pieces that a level's goals gather. Each reaches its goal counter through something that flies: the bird and
// the owl send a bird, the hen lays an egg with every hit it survives, the flower pot grows three flowers and sends
// them off together and is never cleared, and the small box flies off in its colour.
#pragma once

#include "board/piece/MatchItem.h"
#include "pieces/collect/CollectSmallBox.h"

namespace Tolva {

class MatchCollectItem;

// The open counter of the piece's goal; a counter that shows 0 is dropped.
Ref<MatchCollectItem> OpenCounterOf(MatchItem& piece);

// Its bird counts its goal, so its hits leave the board's goal step out: the goal would count twice.
class BridMatchItem final : public MatchItem {
public:
    void NorClear(int ClearColor) override;
    void BombClear(int id) override;
    // Has no clip of its own to end a clear: "BombClear" removes it.
    void SetClearState() override;
    void DestoryItem() override;
    void CreateBirdItem();
};

class OwlMatchItem final : public MatchItem {
public:
    void AddFullPath(int x, int y) override;
    // Its last colour hit leaves the goal to its bird.
    void NorClear(int ClearColor) override;
    // A colour clear sends its bird, once the "Clear" clip is over; a blast sends none.
    void SetClearState() override;
    void DestoryItem() override;
    void CreateBirdItem();
};

class ChickenMatchItem final : public MatchItem {
public:
    void InitMatchItemHandler() override;
    // Worth aiming at while its goal wants eggs.
    bool ToFindBarrierSelf() override;
    // Has no clip of its own to end a clear: "BombClear" removes it.
    void SetClearState() override;
    void DestoryItem() override;
    void CreateMailItem();
};

class FlowerOneMatchItem final : public MatchItem {
public:
    void InitMatchItemHandler() override;
    void NorClear(int ClearColor) override;
    void BombClear(int id) override;
    void DestoryItem() override;
    void CreateFlowtem();

private:
    void Grow();
    Routine WaitTime();

    Controls<Animator> FlowerObjs{this, "FlowerObjs"};
};

class SmallBoxMatchItem final : public MatchItem {
public:
    void Awake() override { look_.Remember(MatchSprite); }
    void InitMatchItemHandler() override;
    void ShowDestoryEffect() override {}
    void NorClear(int ClearColor) override;
    void BombClear(int id) override;
    void SetClearState() override;
    void DestoryItem() override;
    void CreateFly();

private:
    TemplateLook look_;
};

}  // namespace Tolva
