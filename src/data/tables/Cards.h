// The card table: the characters that the player collects.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/DataTable.h"
#include "data/player/CardData.h"

namespace Tolva {

struct CardDataVO {
    int ID = 0;
    int IsCard = 0;  // 1 for a collectable card.
    std::string Name;
    int GetLevel = 0;  // The card joins once this story level is cleared.
    std::string Icon;
    int GetCardIcon = 0;  // The goods id of the head icon that comes with it.
    std::string CardHead, CardAnimalHead;
    std::string YuanZhengSD;
    std::string Live2DModelA, Live2DModelC;  // The normal and the animal form.

    // One entry for each favour step.
    std::vector<int> Favorable;
    std::vector<std::string> Favbg, FavTxt;
    std::vector<int> FavReward, FavOtherReward;
    std::vector<std::string> RoleXldLabel, RoleIconName;
    int MaxFavorable = 0;
    int BianShenNum = 0;  // The favour that opens the transformation.

    std::string ChatText, RoleFace, RoleBrithday, RoleWish, RoleLike, RoleRecall, RoleDesc, RoleColor;

    // One entry for each story episode.
    std::vector<std::string> StoryID, StoryFavorable, StoryTitle, StoryTex, StoryTexLuck;
    std::string StoryData;  // The script's name.

    void Read(const RowReader& column);
};

namespace Global {

extern DataTable<CardDataVO> CardDataVODict;
void GetCardDataVODict(std::string_view jsonStr);

RowPtr<CardDataVO> GetCardDataVO(int cardID);
// By the name of its normal model.
RowPtr<CardDataVO> GetCardDataVO(std::string_view cardName);
// The collectable cards.
DataTable<CardDataVO> GetAllCardData();
RowList<CardDataVO> GetAllCardDataList();

// The row of the player's partner.
RowPtr<CardDataVO> GetCurUseCardData();
// A copy of the player's entry for a card.
std::optional<CardData> GetCurCardData(int cardid);

}  // namespace Global
}  // namespace Tolva
