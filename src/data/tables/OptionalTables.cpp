/*
 * Holds the tables for notices, loading tips, banners and assets, each with its own load function
 * and its own way of reading it. None of them has to be loaded: the lookups then give a null row,
 * an empty list or an empty text. GetLoadingTips relies on GetRandomInt, which draws from the
 * game's shared random generator.
 */
#include "data/tables/OptionalTables.h"

#include "engine/base/Random.h"
#include "engine/base/Shutdown.h"

namespace Tolva {

void NoticeTitleData::Read(const RowReader& column) {
    READ_COLUMNS(ID, Title, Type, IconType, TypeName, Time, url);
}

void LoadingTipsData::Read(const RowReader& column) {
    READ_COLUMNS(ID, SpriteName, SpriteText);
}

void BannerData::Read(const RowReader& column) {
    READ_COLUMNS(ID, PicName, BigPicName, System);
}

void AssetData::Read(const RowReader& column) {
    READ_COLUMNS(ID, Name, Path);
}

namespace Global {

DataTable<NoticeTitleData> NoticeTitleDic;
DataTable<LoadingTipsData, NoKey> LoadingTipsList;
DataTable<BannerData> BannerDataDict;
// Keyed by text, so that GetAssetData can look a row up by name and not by number.
DataTable<AssetData, std::string> AssetDataDict;
static const ResetAtShutdown reset{NoticeTitleDic, LoadingTipsList, BannerDataDict, AssetDataDict};

void GetNoticeDataVODict(std::string_view jsonStr) {
    NoticeTitleDic.Load(jsonStr);
}

const RowList<NoticeTitleData>& GetListNotice() {
    // This is the table's own list and not a copy, so it lives no longer than the table's rows.
    return NoticeTitleDic.Rows();
}

RowPtr<NoticeTitleData> GetListNoticeData(int ID) {
    return NoticeTitleDic.Find(ID);
}

void GetLoadingTipsDataList(std::string_view jsonStr) {
    LoadingTipsList.Load(jsonStr);
}

RowPtr<LoadingTipsData> GetLoadingTips() {
    // An empty list has no index to draw, so it is answered before the draw. With three tips the
    // draw gives 0, 1 or 2, each a valid index.
    if (LoadingTipsList.empty()) return nullptr;
    return LoadingTipsList.Rows().at(GetRandomInt(static_cast<int>(LoadingTipsList.size())));
}

void GetBannerDataList(std::string_view jsonStr) {
    BannerDataDict.Load(jsonStr);
}

const DataTable<BannerData>& GetAllBannerData() {
    return BannerDataDict;
}

void GetAssetConfigDict(std::string_view jsonStr) {
    AssetDataDict.Load(jsonStr);
}

std::string GetAssetData(const std::string& AssetName) {
    const auto row = AssetDataDict.Find(AssetName);
    return row ? row->Path : "";
}

int GetRandomInt(int max) {
    return Random::Game().Range(0, max);
}

}  // namespace Global
}  // namespace Tolva
