// One picture group of the album, a photo a page: a found one shows its scene with its layers, name and words, one
// not yet found shows question marks. Showing a new photo clears its mark.
#pragma once

#include "core/ui/UserControl.h"
#include "data/tables/ExpeditionTables.h"

namespace Tolva {

class YZPictWindow final : public UserControl {
public:
    void InitWindow(int id);
    void RefreshWindow();

    int page = 1, maxpage = 1;

private:
    void InitializeComponent() override;

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> LeftBtn{this, "LeftBtn"};
    Control<Button> RightBtn{this, "RightBtn"};
    Control<Node> RightRedObj{this, "RightRedObj"};
    Control<Label> PageLabel{this, "PageLabel"};
    Control<Node> NewObj{this, "NewObj"};
    Control<Label> TitleLabel{this, "TitleLabel"};
    Control<Label> DesLabel{this, "DesLabel"};
    Control<Picture> BgTexture{this, "BgTexture"};
    Controls<Picture> TextureItem{this, "TextureItem"};
    RowPtr<PictData> Data;
};

}  // namespace Tolva
