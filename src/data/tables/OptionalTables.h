// Notices, loading tips, banners and assets: tables that the game can read but does not ship.
#pragma once

#include <string>
#include <string_view>

#include "core/tables/DataTable.h"
#include "engine/base/DateTime.h"

namespace Tolva {

struct NoticeTitleData {
    int ID = 0;
    std::string Title;
    int Type = 0, IconType = 0;
    std::string TypeName;
    DateTime Time;
    std::string url;

    void Read(const RowReader& column);
};

struct LoadingTipsData {
    int ID = 0;
    std::string SpriteName, SpriteText;

    void Read(const RowReader& column);
};

struct BannerData {
    int ID = 0;
    std::string PicName, BigPicName;
    int System = 0;

    void Read(const RowReader& column);
};

struct AssetData {
    int ID = 0;
    std::string Name, Path;

    void Read(const RowReader& column);
};

namespace Global {

extern DataTable<NoticeTitleData> NoticeTitleDic;
void GetNoticeDataVODict(std::string_view jsonStr);
const RowList<NoticeTitleData>& GetListNotice();
RowPtr<NoticeTitleData> GetListNoticeData(int ID);

// In file order; tips may share an ID.
extern DataTable<LoadingTipsData, NoKey> LoadingTipsList;
void GetLoadingTipsDataList(std::string_view jsonStr);
// A random one.
RowPtr<LoadingTipsData> GetLoadingTips();

extern DataTable<BannerData> BannerDataDict;
void GetBannerDataList(std::string_view jsonStr);
const DataTable<BannerData>& GetAllBannerData();

extern DataTable<AssetData, std::string> AssetDataDict;
void GetAssetConfigDict(std::string_view jsonStr);
// The asset's path; empty for an unknown name.
std::string GetAssetData(const std::string& AssetName);

// From 0 up to but not including `max`.
int GetRandomInt(int max);

}  // namespace Global
}  // namespace Tolva
