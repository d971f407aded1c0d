// A goods cell: its icon and its count.
#pragma once

#include "core/tables/RowPtr.h"
#include "core/ui/UserControl.h"
#include "data/tables/Goods.h"

namespace Tolva {

class NewGoodsIcon final : public UserControl {
public:
    // Timed items show the count as time left, bundles no count.
    void InitIcon(RowPtr<GoodsDataVO> gd, int n);
    // The icon of a goods row, from its own atlas.
    static void ShowIcon(const Ref<Sprite>& sprite, const GoodsDataVO& goods);

    Control<Sprite> icon{this, "icon"};
    Control<Label> count{this, "count"};
    Control<Node> countbg{this, "countbg"};
    Control<Label> NameText{this, "NameText"};
    RowPtr<GoodsDataVO> GD;
    int num = 0;

private:
    void InitializeComponent() override;

    Control<Button> OnClickBtn{this, "OnClickBtn"};
};

}  // namespace Tolva
