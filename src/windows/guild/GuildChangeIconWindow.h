// The choice among the guild icons, with a large preview of the chosen one.
#pragma once

#include <vector>

#include "core/tables/RowPtr.h"
#include "core/ui/UserControl.h"
#include "data/tables/Goods.h"

namespace Tolva {

class CommonItem;

enum class GuildIconEvent { Confirm = 0 };  // Text: the icon's sprite name.

class GuildChangeIconWindow final : public UserControl {
public:
    // An icon that no row has preselects the first.
    void InitWindow(std::string_view icon);

    std::vector<RowPtr<GoodsDataVO>> lists;
    RowPtr<GoodsDataVO> gd;

private:
    void InitializeComponent() override;
    void Redraw();
    void Choose(std::string_view icon);

    Control<Button> EnterBtn{this, "EnterBtn"};
    Control<Sprite> PreviewIcon{this, "PreviewIcon"};
    Control<Label> NameLabel{this, "NameLabel"};
    Control<Grid> IconGrid{this, "IconGrid"};
    Controls<CommonItem> GuiltLists{this, "GuiltLists"};
};

}  // namespace Tolva
