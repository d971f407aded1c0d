// The boosters that act on a tapped cell: the hammer strikes it whatever its row allows; the row missile and the
// column strike sweep a line with a box that gives each cell it reaches one blast hit. While one runs nothing falls,
// the belts wait and the level cannot be lost.
#pragma once

#include "pieces/effects/BoardEffect.h"

namespace Tolva {

// What a booster holds back while it runs.
class BoosterEffect : public WaitingEffect, public IWaitBoardFilling {
public:
    void AddWaitBoardFillingList() override;
    void RemoveWaitBoardFillingList() override;
    void OnDisable() override;

protected:
    void Begin(MatchManager& board);
    // Leaves the registries and goes back to its pool.
    void DestoryItem();

private:
    bool filling_ = false;
};

class ChuiZi final : public BoosterEffect {
public:
    ChuiZi& InitChuiZi(MatchManager& board, int x, int y);
    // The "Hammer" clip lands: one booster hit on the cell.
    void StartClear();
    // Back to the booster bar, and away.
    void ClearChuiZi();

private:
    bool OnEffectEvent(const AnimationEvent& event) override;

    int X = 0;
    int Y = 0;
};

class DaoDan final : public BoosterEffect {
public:
    DaoDan& InitDaoDan(MatchManager& board, int x, int y);
    void ClearDaoDan() { DestoryItem(); }

private:
    bool OnEffectEvent(const AnimationEvent& event) override;
};

class VerProp final : public BoosterEffect {
public:
    VerProp& InitVerProp(MatchManager& board, int x, int y);
    void ClearVerProp() { DestoryItem(); }

private:
    bool OnEffectEvent(const AnimationEvent& event) override;
};

// The box that a sweeping booster carries along its line: one hit for each cell in a run.
class TriggerSweep final : public Component {
public:
    void OnEnable() override { ve2list.clear(); }
    void OnTriggerEnter(Collider& other) override;

private:
    std::vector<Cell> ve2list;
};

}  // namespace Tolva
