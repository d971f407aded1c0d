// The prompt that buys a few of one goods at its shop price in gold.
#pragma once

#include "core/tables/RowPtr.h"
#include "core/ui/UserControl.h"
#include "data/tables/Shop.h"

namespace Tolva {

enum class BuyGoodEvent { Close = 0, Buy = 2 };  // Buy: GoodsID the goods, IDType how many.

class TobuyGoodWindow final : public UserControl {
public:
    // Shows the row's goods and the price of `number`; without the row the prompt can only be closed.
    void InitGood(int shopid, int number);

private:
    void InitializeComponent() override;

    RowPtr<ShopDataVO> sp;
    int count = 0;
    Control<Button> CloseBtn1{this, "CloseBtn1"};
    Control<Button> goldBtn{this, "goldBtn"};
    Control<Label> goldLabel{this, "goldLabel"};
    Control<Label> redGoldLabel{this, "redGoldLabel"};
    Control<Sprite> GoodIcon{this, "GoodIcon"};
    Control<Label> GoodCount{this, "GoodCount"};
    Control<Label> GoodValueLabel{this, "GoodValueLabel"};
    Control<Label> MainLabel{this, "MainLabel"};
    Control<Label> goldlabel{this, "goldlabel"};
    Control<Label> userGoldLabel{this, "userGoldLabel"};
};

}  // namespace Tolva
