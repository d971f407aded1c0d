/*
 * Keeps the card table and answers lookups in it by id, by model name and by collectable flag.
 * GetCardDataVODict has to load the table before the lookups can find anything. The last two
 * functions start from the player's own card list instead, and GetCurUseCardData leads from there
 * back to a table row.
 */
#include "data/tables/Cards.h"

#include "data/player/RoleData.h"
#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"

namespace Tolva {

void CardDataVO::Read(const RowReader& column) {
    READ_COLUMNS(ID, IsCard, Name, GetLevel, Icon, GetCardIcon, CardHead, CardAnimalHead, YuanZhengSD, Live2DModelA,
                 Live2DModelC, Favorable, Favbg, FavTxt, MaxFavorable, FavReward, FavOtherReward, BianShenNum,
                 RoleXldLabel, RoleIconName, RoleFace, RoleWish, RoleLike, RoleRecall, RoleDesc, RoleColor, StoryID,
                 StoryFavorable, StoryTitle, StoryTex, StoryTexLuck, StoryData);
    // The column and the member are spelled differently, so this pair is named by hand.
    column("RoleBirthday", RoleBrithday);
}

namespace Global {

DataTable<CardDataVO> CardDataVODict;
static const ResetAtShutdown reset{CardDataVODict};

void GetCardDataVODict(std::string_view jsonStr) {
    CardDataVODict.Load(jsonStr);
}

RowPtr<CardDataVO> GetCardDataVO(int cardID) {
    const auto row = CardDataVODict.Find(cardID);
    if (!row) Log::Error(fmt::format("卡牌表：未知卡牌id {}", cardID));
    return row;
}

// Only the normal model is compared, so the name of an animal form finds nothing, and unlike the
// lookup by id a miss is not logged.
RowPtr<CardDataVO> GetCardDataVO(std::string_view cardName) {
    return CardDataVODict.First([&](const CardDataVO& row) { return row.Live2DModelA == cardName; });
}

DataTable<CardDataVO> GetAllCardData() {
    return DataTable<CardDataVO>::Of(GetAllCardDataList());
}

RowList<CardDataVO> GetAllCardDataList() {
    return CardDataVODict.Where([](const CardDataVO& row) { return row.IsCard == 1; });
}

RowPtr<CardDataVO> GetCurUseCardData() {
    std::vector<CardData> cards = Player().GetCardList();
    const CardData* partner = FindPartner(cards);
    return partner ? GetCardDataVO(partner->ID) : nullptr;
}

std::optional<CardData> GetCurCardData(int cardid) {
    std::vector<CardData> cards = Player().GetCardList();
    const CardData* card = FindCard(cards, cardid);
    // The entry is copied out because the list it was found in is local to this call.
    return card ? std::optional(*card) : std::nullopt;
}

}  // namespace Global
}  // namespace Tolva
