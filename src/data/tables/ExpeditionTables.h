// The expedition's maps, photos and album pictures, each read on first use.
#pragma once

#include <string>
#include <string_view>

#include "core/tables/DataTable.h"

namespace Tolva {

struct MapData {
    int ID = 0;
    std::string Name, MapTitleIcon, MapBg;
    std::string PicList;  // The ids of the photos to be found here.

    void Read(const RowReader& column);
    static DataTable<MapData> GetData(std::string_view jsonStr);
};

struct PhotoData {
    int ID = 0;
    std::string Name, Des;
    int GetCard = 0;  // The card that can find it.
    std::string Type, PictPath, MapBg;
    std::string Icon, Point, Depth;  // For each layer: a picture, an "x,y" with y downwards, and a depth.

    void Read(const RowReader& column);
    static DataTable<PhotoData> GetData(std::string_view jsonStr);
};

struct PictData {
    int ID = 0;
    std::string Name;
    int GetCard = 0;
    std::string Icon;
    std::string PictList;  // The ids of its photos.

    void Read(const RowReader& column);
    static DataTable<PictData> GetData(std::string_view jsonStr);
};

namespace Global {

const DataTable<MapData>& MapDataDict();
const DataTable<PhotoData>& PhotoDataDict();
const DataTable<PictData>& PictDataDict();

RowList<MapData> GetYZMapDataLists();
RowList<PictData> GetPictDataLists();
RowPtr<MapData> GetYZMapData(int id);
RowPtr<PhotoData> GetPhotoData(int id);
RowPtr<PictData> GetPictData(int id);
// The last picture that lists the photo.
RowPtr<PictData> GetPhotoPictData(int photoid);

}  // namespace Global
}  // namespace Tolva
