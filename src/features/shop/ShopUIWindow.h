// The shop catalogue: the entries of the shop tab that are on show now, gift packs before gold packs, each group in
// sort order. It shows what is offered and sells nothing itself.
#pragma once

#include <vector>

#include "core/ui/UserControl.h"
#include "data/tables/Shop.h"

namespace Tolva {

class ScrollView;
class ShopItemPrefab;
class Sprite;
class Table;

class ShopUIWindow final : public UserControl {
public:
    static constexpr int CatalogueTab = 11;

    // `GetAll`: the form that opens over a level.
    void InitWindow(bool GetAll);
    // Rereads the rows and rebuilds every entry.
    void RefreshPanel();

    Control<Node> Upper{this, "Upper"};
    std::vector<ShopDataVO> ShopLists;
    std::vector<Ref<ShopItemPrefab>> ShopItemList;

private:
    void InitializeComponent() override;
    void SlideIn();
    // Lets the list reach down to the bottom of the screen, where the home screen has its tab bar.
    void AnchorListBottomToScreen();

    Control<Node> MaskGetGoods{this, "MaskGetGoods"};
    Control<Node> panel{this, "panel"};
    Control<Node> scorllViewObj{this, "scorllViewObj"};
    Control<Sprite> ShopList{this, "ShopList"};
    Control<ScrollView> ShopScrollView{this, "ShopScrollView"};
    Control<Node> ShopListContent{this, "ShopListContent"};
    Control<Table> ui_ScrollViewTable{this, "ui_ScrollViewTable"};
    Control<Node> MaskObj{this, "MaskObj"};
    // A short preview with a button on to the whole list; the window always opens on the whole list.
    Control<Table> ui_Table{this, "ui_Table"};
    Control<Button> NextBtn{this, "NextBtn"};
    Control<Picture> ShopNextBtnText{this, "ShopNextBtnText"};
    bool ui_ScrollViewTableShopRefresh = true;  // Until the first build: only it slides in.
    bool isPreview = true;
};

}  // namespace Tolva
