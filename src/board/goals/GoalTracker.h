// The goals of the stage being played and the tally of what the match has cleared: what a piece that leaves the
// board counts towards, directly or through a copy that flies to its counter.
#pragma once

#include <vector>

#include "board/model/Cell.h"
#include "data/levels/MatchData.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"

namespace Tolva {

class MatchCollectItem;
class MatchItem;
class MatchManager;

class GoalTracker {
public:
    explicit GoalTracker(MatchManager& board) : board_(board) {}

    OrderedMap<int, int> ColID;                      // Goal id to what is still needed; on a gold stage, the gold.
    OrderedMap<int, Ref<MatchCollectItem>> ColDict;  // Goal id to its counter.
    OrderedMap<int, int> CurMissionProcessDic;       // Item id to how many the match has cleared.

    // Makes one counter for each goal of the stage (the gold counter on a gold stage) on the screen.
    void SetUp(const MatchData& data);
    void UpdateCurMissionProgress(int matchId, int num);
    // True when a flying copy has taken over the count; the piece then leaves by its blast clear.
    bool CheckIsCollectClear(MatchItem& item);
    // The counter of a goal that is still open. A goal that shows 0 leaves ColDict here, so that nothing counts or
    // flies towards it any more; a gold stage's counter counts up from 0 and stays.
    Ref<MatchCollectItem> OpenGoal(int collectId);
    void CheckWuguoKE();
    bool AllMet() const;

    // Flights of every kind towards a counter or a curtain, from their launch, start delay included, to their
    // arrival. Each flight reports its own launch and landing.
    void FlightLaunched() { ++flightsInAir_; }
    void FlightArrived() { flightsInAir_ = std::max(0, flightsInAir_ - 1); }
    bool FlightsInAir() const { return flightsInAir_ > 0; }

private:
    MatchManager& board_;
    int flightsInAir_ = 0;
};

}  // namespace Tolva
