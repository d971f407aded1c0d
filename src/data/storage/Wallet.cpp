/*
 * Changes the player's stamina and gold within their limits. SetGold tests the balance before it
 * reports the spending or changes anything, so a refused payment leaves no trace but the tip.
 */
#include <algorithm>
#include <climits>

#include "core/time/GameClock.h"
#include "data/events/ActivityHooks.h"
#include "data/prompts/Prompts.h"
#include "data/storage/StorageManager.h"

namespace Tolva::StorageManager {
namespace {

constexpr int FreeStaminaBuff = 1;
constexpr int NotEnoughGoldText = 6186;

}  // namespace

void SetRoleTiLi(int TiLi, DateTime dt) {
    Player().TiLi = std::min(TiLi, Player().GetTiLiMax());
    Player().SetLastReplyTime(dt);
    SaveRoleData(true);
}

void SetRoleTiLiMax(int num) {
    Player().AddTiLiMax = num;
    // Raises stamina but never cuts it: with a total of 30, 10 becomes 30 and 42 stays 42.
    Player().TiLi = std::max(Player().TiLi, Player().GetTiLiMax());
}

void AddRoleTiLi(int TiLi, bool isSave, bool isAddTiLi) {
    // Added in 64 bits so that the sum cannot overflow. With 28 of 30, adding 5 gives 30, or 33
    // when `isAddTiLi` lets it pass the maximum.
    const int64_t sum = int64_t{Player().TiLi} + TiLi;
    Player().TiLi = static_cast<int>(std::min<int64_t>(sum, isAddTiLi ? INT_MAX : Player().GetTiLiMax()));
    SaveRoleData(isSave);
}

bool UseRoleTiLi(bool isSave) {
    RoleData& player = Player();
    // While this buff runs, the use succeeds without taking stamina or saving.
    if (player.BuffRuns(FreeStaminaBuff)) return true;
    if (player.TiLi <= 0) return false;
    // Regeneration counts from the moment stamina leaves the maximum.
    if (player.TiLi == player.GetTiLiMax()) player.SetLastReplyTime(Global::GetCurUTCTime());
    --player.TiLi;
    SaveRoleData(isSave);
    return true;
}

bool SetGold(int64_t Gold, bool isSave) {
    if (Gold < 0) {
        if (-Gold > Player().Gold) {
            Prompts::Tip(NotEnoughGoldText);
            return false;
        }
        // Mission progress is an int, so a larger spend is reported as INT_MAX, while the full
        // amount leaves the balance.
        const int spent = static_cast<int>(std::min<int64_t>(-Gold, INT_MAX));
        ActivityHooks::Current().ToGetMissionProgress(MissionKind::GoldSpent, spent);
    }
    Player().Gold += Gold;
    SaveRoleData(isSave);
    return true;
}

}  // namespace Tolva::StorageManager
