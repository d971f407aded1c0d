// How the economy and the board report progress to the timed events, whose manager they cannot include.
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"

namespace Tolva {

// What a daily mission counts.
namespace MissionKind {
constexpr int MissionsClaimed = 0;
constexpr int GoldSpent = 1;
constexpr int LevelsCleared = 2;
constexpr int PlainPieces = 3;
constexpr int StartsWithBoosters = 4;
constexpr int BoostersUsed = 5;
constexpr int StaminaRequests = 6;
constexpr int StaminaHelps = 7;
constexpr int Tnt = 8;
constexpr int Rockets = 9;
constexpr int Planes = 10;
constexpr int ColourBalls = 11;
}  // namespace MissionKind

// The operations of this class do nothing; the manager overrides them.
class ActivityHooks {
public:
    // The newest one alive, or one that does nothing.
    static ActivityHooks& Current();

    ActivityHooks();
    virtual ~ActivityHooks();
    ActivityHooks(const ActivityHooks&) = delete;
    ActivityHooks& operator=(const ActivityHooks&) = delete;

    virtual void ToGetMissionProgress(int missionType, int num);
    // At set-up: the board item that the collect event asks for, or 0.
    virtual int GetCollectId();
    // Once the board has settled: takes the win streak's bombs, as "id,count,..."; empty for none.
    virtual std::string ToNextContinueLevel();
    // At victory: how many pieces of each item id were removed.
    virtual void ToCollectProgress(const OrderedMap<int, int>& dict);
};

}  // namespace Tolva
