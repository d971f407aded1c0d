/*
 * Settles an expedition that is over: draws the rewards, grants them to the player, looks for
 * photos and frees the card. Claim first makes sure that an expedition is recorded and past its
 * end, and changes nothing otherwise. It then edits local copies of the expedition and the card
 * list, which take effect only when set back on the player. Clearing the map id is what makes a
 * second claim return nothing.
 */
#include "features/expedition/ExpeditionClaim.h"

#include <fmt/format.h>

#include "core/time/GameClock.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "data/tables/ExpeditionTables.h"
#include "data/tables/Goods.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"

namespace Tolva {

std::string ExpeditionReward::Text() const {
    return fmt::format("{},{},{},{},{}", pictid, addhgd, goodid, addgold, mapid);
}

namespace ExpeditionClaim {
namespace {

constexpr int PhotoChanceDigits[] = {1, 2};  // Two last digits of ten: one time in five.

}  // namespace

// Three digits each for the plane, the TNT and the colour ball, and only 9 for the rocket, so 30,
// 30, 30 and 10 draws in a hundred. A draw of 47 gives the colour ball, 100 the plane.
int BoosterOf(int draw) {
    switch (draw % 10) {
    case 0:
    case 1:
    case 2: return GoodsId::StartPlane;
    case 3:
    case 4:
    case 5: return GoodsId::StartTnt;
    case 6:
    case 7:
    case 8: return GoodsId::StartColourBall;
    default: return GoodsId::StartRocket;
    }
}

std::optional<ExpeditionReward> Claim() {
    const YZData before = Player().GetYZData();
    // A MapID of 0 means that no expedition is recorded. At the exact end time the difference is
    // zero and still counts as running.
    if (before.MapID == 0 || before.EndTime - Global::GetCurUTCTime() >= TimeSpan{}) return std::nullopt;
    Random& random = Random::Game();
    ExpeditionReward reward;
    reward.addhgd = random.Range(1, 6);
    reward.addgold = random.Range(10, 101);
    reward.goodid = BoosterOf(random.Range(1, 101));
    StorageManager::ToGetGoods(reward.goodid, 1, false);
    StorageManager::SetGold(reward.addgold, false);
    StorageManager::AddCardFavorite(before.CardID, reward.addhgd);

    // Read again after the grants, because setting back the earlier copy would undo anything they
    // changed in this record.
    YZData expedition = Player().GetYZData();
    const int digit = random.Range(1, 101) % 10;
    const auto map = Global::GetYZMapData(expedition.MapID);
    if (std::ranges::find(PhotoChanceDigits, digit) != std::end(PhotoChanceDigits)) {
        // A map or photo without a row is skipped, so that the claim still ends the expedition.
        for (const auto& id : map ? Split(map->PicList, ',') : std::vector<std::string>{}) {
            const int photo = TryParseInt(id).value_or(0);
            const auto row = Global::GetPhotoData(photo);
            // A photo must belong to the card that travelled and be new to the player. The loop
            // goes on after a find, so one claim can add several photos.
            if (!row || row->GetCard != expedition.CardID || expedition.HasPhoto(photo)) continue;
            expedition.PictList.push_back(
                {.GoodsID = photo, .number = 1, .Using = 0, .gettime = Global::GetCurUTCTime().ToString()});
            Preferences::SetInt(fmt::format("Photo_{}", photo), 1);
            Log::Info(fmt::format("获得相册：{}", photo));
            reward.pictid = photo;
        }
    }
    std::vector<CardData> cards = Player().GetCardList();
    for (CardData& card : cards) {
        // The card is found by the expedition's CardID, so this has to run before that id is
        // cleared below.
        if (card.ID == expedition.CardID) card.isYuanZhenging = 0;
    }
    Player().SetCardList(cards);
    // Taken before MapID is set to 0, or the result would name no map.
    reward.mapid = expedition.MapID;
    expedition.CardID = 0;
    expedition.MapID = 0;
    Player().SetYZData(expedition);
    StorageManager::SaveRoleData(true);
    return reward;
}

}  // namespace ExpeditionClaim
}  // namespace Tolva
