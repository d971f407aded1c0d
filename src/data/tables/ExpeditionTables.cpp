/*
 * Gives access to the expedition's maps, photos and album pictures, which are held in three lazily
 * read tables. A Global function asks its LazyTable for the data, and the first such call loads
 * the asset and passes its text to the row type's GetData. As long as an asset cannot be read, its
 * lookups work on an unloaded table and each call tries the load again.
 */
#include "data/tables/ExpeditionTables.h"

#include <algorithm>

#include "data/tables/LazyTable.h"
#include "engine/base/Strings.h"

namespace Tolva {
namespace {

LazyTable<MapData> maps("MapData.json");
LazyTable<PhotoData> photos("PhotoData.json");
LazyTable<PictData> pictures("PictData.json");

}  // namespace

void MapData::Read(const RowReader& column) {
    READ_COLUMNS(ID, Name, MapTitleIcon, MapBg, PicList);
}

void PhotoData::Read(const RowReader& column) {
    READ_COLUMNS(ID, Name, Des, GetCard, Type, PictPath, MapBg, Icon, Point, Depth);
}

void PictData::Read(const RowReader& column) {
    READ_COLUMNS(ID, Name, GetCard, Icon, PictList);
}

DataTable<MapData> MapData::GetData(std::string_view jsonStr) {
    return DataTable<MapData>::Read(jsonStr);
}

DataTable<PhotoData> PhotoData::GetData(std::string_view jsonStr) {
    return DataTable<PhotoData>::Read(jsonStr);
}

DataTable<PictData> PictData::GetData(std::string_view jsonStr) {
    return DataTable<PictData>::Read(jsonStr);
}

namespace Global {

const DataTable<MapData>& MapDataDict() {
    return maps.Get();
}

const DataTable<PhotoData>& PhotoDataDict() {
    return photos.Get();
}

const DataTable<PictData>& PictDataDict() {
    return pictures.Get();
}

RowList<MapData> GetYZMapDataLists() {
    return MapDataDict().Rows();
}

RowList<PictData> GetPictDataLists() {
    return PictDataDict().Rows();
}

RowPtr<MapData> GetYZMapData(int id) {
    return MapDataDict().Find(id);
}

RowPtr<PhotoData> GetPhotoData(int id) {
    return PhotoDataDict().Find(id);
}

RowPtr<PictData> GetPictData(int id) {
    return PictDataDict().Find(id);
}

RowPtr<PictData> GetPhotoPictData(int photoid) {
    // A picture holds its photos as a text of ids, so the text is parsed for each row; a count
    // other than zero means that the photo is listed.
    const auto holders =
        PictDataDict().Where([&](const PictData& row) { return std::ranges::count(ParseInts(row.PictList), photoid); });
    // Where several pictures list the photo, the last one wins: if the first lists 4 and 5 and the
    // second 5 and 6, photo 5 gives the second. back() needs a list that is not empty.
    return holders.empty() ? nullptr : holders.back();
}

}  // namespace Global
}  // namespace Tolva
