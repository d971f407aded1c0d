// A row of the album tab: three picture groups, each with its two pictures, name and a mark for a new photo.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

struct PictData;

// Raised with IDType = the picture group.
enum class PictItemEvent { Chosen = 0 };

class PictCell final : public UserControl {
public:
    void InitData(const PictData& group);

    int ID = 0;

private:
    void InitializeComponent() override;

    Control<Button> CellBtn{this, "CellBtn"};
    Control<Picture> IconTexture{this, "IconTexture"};
    Control<Picture> IconTexture1{this, "IconTexture1"};  // The group's picture in grey, "g" after its name.
    Control<Label> NumberLabel{this, "NumberLabel"};
    Control<Node> SelectObj{this, "SelectObj"};
};

class PictItem final : public UserControl {
public:
    static constexpr int Cells = 3;

    void ResetItem();

    Controls<PictCell> ListsItem{this, "ListsItem"};
};

// A map's title cell: its picture, its title and a mark for a new photo. Raises 0 with IDType = the map.
class PicTitlePrefab final : public UserControl {
public:
    void InitData(int mapId, std::string_view picture, std::string_view title, bool fresh);

    int ID = 0;

private:
    void InitializeComponent() override;

    Control<Button> CellBtn{this, "CellBtn"};
    Control<Picture> IconTexture{this, "IconTexture"};
    Control<Label> TitleLabel{this, "TitleLabel"};
    Control<Node> RedObj{this, "RedObj"};
};

// Whether any photo of the comma list is new to the album.
bool HasNewPhoto(std::string_view photoList);

}  // namespace Tolva
