/*
 * Runs the expedition: its coins, its start, its photos and its reward. The state lives in the
 * YZData text of the player record, so each change reads a copy, edits it, sets it back and then
 * calls SaveRoleData. Starting an expedition also marks the card in the separate card list.
 */
#include "core/GameLog.h"
#include "core/time/GameClock.h"
#include "data/player/Flags.h"
#include "data/prompts/Prompts.h"
#include "data/storage/GoodsGrant.h"
#include "data/storage/StorageManager.h"
#include "data/tables/ExpeditionTables.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace Tolva::StorageManager {
namespace {

constexpr int NotEnoughCoinsText = 2000;

void AddCoins(int count) {
    YZData expedition = Player().GetYZData();
    expedition.YZGold += count;
    Player().SetYZData(expedition);
}

}  // namespace

bool ToAddyzGold(int count) {
    AddCoins(count);
    SaveRoleData(true);
    return true;
}

bool SetYZGold(int Gold, bool isSave) {
    // Only spending is checked. The sum is made in 64 bits so that a large negative amount cannot
    // overflow: 30 coins and -50 give -20, which is refused with a tip before anything changes.
    if (Gold < 0 && Player().GetYZData().YZGold + int64_t{Gold} < 0) {
        Prompts::Tip(NotEnoughCoinsText);
        return false;
    }
    AddCoins(Gold);
    SaveRoleData(isSave);
    return true;
}

bool ToYuanZheng(int cardid) {
    YZData expedition = Player().GetYZData();
    std::vector<CardData> cards = Player().GetCardList();
    // Points into the local cards vector, so the mark set through it below reaches the player only
    // with SetCardList.
    CardData* card = FindCard(cards, cardid);
    const RowList<MapData> maps = Global::GetYZMapDataLists();
    // All refusals come before the first change, so a failed start costs no coins. The check for
    // empty maps also guards the random pick.
    if (cardid == 0 || !card || maps.empty() || expedition.YZGold < ExpeditionPrice) return false;

    expedition.YZGold -= ExpeditionPrice;
    expedition.CardID = cardid;
    expedition.MapID = Random::Game().Pick(maps)->ID;
    expedition.EndTime = Global::GetCurUTCTime().AddHours(ExpeditionHours);
    card->isYuanZhenging = 1;
    Player().SetYZData(expedition);
    Player().SetCardList(cards);
    SaveRoleData(true);
    return true;
}

bool ToGetYzPhoto(int id, bool isSave) {
    YZData expedition = Player().GetYZData();
    // A photo already in the album is only logged, so PictList gains no second entry for an id;
    // the call still saves and returns true.
    if (expedition.HasPhoto(id)) {
        GameLog::Log(fmt::format("重复获得：{}", id));
    } else {
        expedition.PictList.push_back(NewAlbumEntry(id));
        Flag::Set(Flag::For(Flag::NewPhoto, id));
        GameLog::Log(fmt::format("获得相册：{}", id));
    }
    Player().SetYZData(expedition);
    SaveRoleData(isSave);
    return true;
}

std::string ToGetyzReward() {
    const YZData expedition = Player().GetYZData();
    if (expedition.MapID == 0) return "";
    // Lucky when the number drawn ends in 1, such as 1, 11 or 91, which is about one draw in ten.
    const bool lucky = Random::Game().Range(0, 101) % 10 == 1;
    if (const auto map = Global::GetYZMapData(expedition.MapID); map && lucky) {
        for (const int id : ParseInts(map->PicList)) {
            const auto photo = Global::GetPhotoData(id);
            // A photo must belong to the card that was sent and be new to the album. The
            // expedition copy is never set back here, so it cannot overwrite an album that
            // ToGetGoods has changed.
            if (photo && photo->GetCard == expedition.CardID && !expedition.HasPhoto(id)) ToGetGoods(id, 1, false);
        }
    }
    SaveRoleData(true);
    return "";
}

}  // namespace Tolva::StorageManager
