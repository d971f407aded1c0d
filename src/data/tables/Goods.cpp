/*
 * Keeps the goods table and finds goods by id, by type or by their Params text. GetGoodsDataVODict
 * fills the table that the lookups search. They differ in how they treat a miss: some log it,
 * GetGoodsDataVO also shows an error box, and those that return a single value quietly give a
 * fallback.
 */
#include "data/tables/Goods.h"

#include "data/prompts/Prompts.h"
#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"

namespace Tolva {

void GoodsDataVO::Read(const RowReader& column) {
    READ_COLUMNS(ID, Name, Desc, Icon, UnlockTxt, PreviewAtlas, SellMoney, Type, AutoUse, Params, MaxNumber);
}

namespace Global {

DataTable<GoodsDataVO> GoodsDataVODict;
static const ResetAtShutdown reset{GoodsDataVODict};

void GetGoodsDataVODict(std::string_view jsonStr) {
    GoodsDataVODict.Load(jsonStr);
}

const DataTable<GoodsDataVO>& GetAllGoodsDataVO() {
    return GoodsDataVODict;
}

RowPtr<GoodsDataVO> GetGoodsDataVO(int goodID) {
    const auto row = GoodsDataVODict.Find(goodID);
    if (!row) {
        const std::string message = fmt::format("未知id道具：{}", goodID);
        Prompts::ConfigurationError(message);
        Log::Error(message);
    }
    return row;
}

RowPtr<GoodsDataVO> GetGoodsCardDataVO(int cardID) {
    // Params is text, so the id is converted once and compared as a whole: card 12 matches "12"
    // but not "012" or "12,1". The type is checked too, since other goods may carry the same
    // number.
    const auto row = GoodsDataVODict.First([id = std::to_string(cardID)](const GoodsDataVO& goods) {
        return goods.Type == GoodsType::Card && goods.Params == id;
    });
    if (!row) Log::Error(fmt::format("GetGoodsCardDataVO:{}is cardID!", cardID));
    return row;
}

// The type is not looked at here, so goods of any type with this number in Params can be the
// answer, and table order decides between several.
RowPtr<GoodsDataVO> GetGoodsPropDataVO(int propID) {
    const auto row =
        GoodsDataVODict.First([id = std::to_string(propID)](const GoodsDataVO& goods) { return goods.Params == id; });
    if (!row) Log::Error(fmt::format("GetGoodsPropDataVO:{}is Null!", propID));
    return row;
}

RowList<GoodsDataVO> GetAllHeadIconData() {
    return GoodsDataVODict.Where([](const GoodsDataVO& goods) { return goods.Type == GoodsType::HeadIcon; });
}

RowList<GoodsDataVO> GetAllGuildHeadIconData() {
    return GoodsDataVODict.Where([](const GoodsDataVO& goods) { return goods.Type == GoodsType::GuildIcon; });
}

int GetGoodsDataVOMoney(int goodID) {
    const auto row = GoodsDataVODict.Find(goodID);
    // -1 keeps an unknown id apart from goods whose price is 0.
    return row ? row->SellMoney : -1;
}

std::string GetGoodsDataVOName(int goodID) {
    const auto row = GoodsDataVODict.Find(goodID);
    return row ? row->Name : "";
}

std::string GetGoodsDataVOSceneFileName(int goodID) {
    const auto row = GoodsDataVODict.Find(goodID);
    return row ? row->Params : "";
}

}  // namespace Global
}  // namespace Tolva
