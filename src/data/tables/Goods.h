// The goods table: everything that a player can own or be given.
#pragma once

#include <string>
#include <string_view>

#include "core/tables/DataTable.h"

namespace Tolva {

// Values of GoodsDataVO::Type; any other is a stackable item.
namespace GoodsType {
constexpr int Bundle = 1;  // Params: a reward text.
constexpr int Card = 3;    // Params: the card id.
constexpr int Gold = 61;
constexpr int Stamina = 63;
constexpr int HeadIcon = 81;
constexpr int GuildIcon = 88;
constexpr int FreeWhileBuffed = 100;  // Not spent while the buff with its own id runs.
constexpr int Buff = 101;             // Params: "buff id,seconds".
constexpr int Photo = 200;
}  // namespace GoodsType

namespace GoodsId {
constexpr int Gold = 0;
constexpr int StartPlane = 900001;
constexpr int StartTnt = 900002;
constexpr int StartColourBall = 900003;
constexpr int StartRocket = 910008;
constexpr int Hammer = 900004;
constexpr int RowMissile = 900005;
constexpr int ColumnStrike = 900006;
constexpr int Reshuffle = 900007;
}  // namespace GoodsId

struct GoodsDataVO {
    int ID = 0;
    std::string Name, Desc, Icon, UnlockTxt;
    std::string PreviewAtlas;  // The atlas that holds Icon.
    int SellMoney = 0;
    int Type = 0;
    int AutoUse = 0;  // 1: used as soon as it is granted.
    std::string Params;
    int MaxNumber = 0;

    void Read(const RowReader& column);
};

namespace Global {

extern DataTable<GoodsDataVO> GoodsDataVODict;
void GetGoodsDataVODict(std::string_view jsonStr);
const DataTable<GoodsDataVO>& GetAllGoodsDataVO();

// An unknown id also shows the player an error box.
RowPtr<GoodsDataVO> GetGoodsDataVO(int goodID);
// The goods that grants a card.
RowPtr<GoodsDataVO> GetGoodsCardDataVO(int cardID);
// The first goods whose Params is that number.
RowPtr<GoodsDataVO> GetGoodsPropDataVO(int propID);
RowList<GoodsDataVO> GetAllHeadIconData();
RowList<GoodsDataVO> GetAllGuildHeadIconData();

// For an unknown id these answer -1 or an empty text.
int GetGoodsDataVOMoney(int goodID);
std::string GetGoodsDataVOName(int goodID);
std::string GetGoodsDataVOSceneFileName(int goodID);

}  // namespace Global
}  // namespace Tolva
