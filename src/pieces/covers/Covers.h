// The covers of the top layer, which shield the piece of their cell: honey that joins up with its neighbours, ice
// that cracks, a net whose picture follows its hit points, and the curtain, which spreads over several cells and is
// worn down by the copies of cleared pieces of its colour.
#pragma once

#include <string>
#include <vector>

#include "board/piece/MatchItem.h"
#include "board/tiles/MatchAutoItem.h"

namespace Tolva {

// What every cover does: cleared, it plays "Clear" and goes at the animation's end; removed, it goes back to its pool.
class TopCoverItem : public MatchItem {
public:
    void BombClear(int id) override { MatchItem::BombClear(id); }
    void SetClearState() override;
    void DestoryItem() override;
};

class TopHoneyMatchItem final : public TopCoverItem {
public:
    void InitMatchItemHandler() override;
    void DestoryItem() override;

private:
    Control<MatchAutoItem> HoneyItem{this, "HoneyItem"};
    bool tiled_ = false;
};

class TopIceMatchltem final : public TopCoverItem {
public:
    void InitMatchItemHandler() override;
};

// Its row lists its looks from one hit point upwards.
class TopSpriteMatchItem final : public TopCoverItem {
public:
    void InitMatchItemHandler() override;

private:
    void ShowLook();

    std::vector<std::string> sprites;
    Control<Sprite> Sprite{this, "Sprite"};
};

// Every cell holds a copy; the head shows the cloth and keeps the count. A hit on any copy goes to the head, so
// that no copy wears down alone and leaves the others behind unseen. Our widgets are drawn afresh every frame, so its
// label needs no marking.
class TopCuratinMatchItem final : public TopCoverItem {
public:
    void InitMatchItemHandler() override;
    void NorClear(int ClearColor) override;
    void BombClear(int id) override;
    void SetClearState() override;
    void SetBombClearState() override;

    bool IsCurtain() const override { return true; }
    Vec2 AimPoint() const override;

private:
    // The part of the curtain that keeps its hit points.
    MatchItem& Head();
    void LeaveCollectList();
    void ShowHp();

    Control<Label> CuratinHpLabel{this, "CuratinHpLabel"};
    Control<Sprite> BaoShi{this, "BaoShi"};
};

}  // namespace Tolva
