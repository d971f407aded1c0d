// The popup of a reward text, with its cards shown apart from the other goods.
#pragma once

#include <string>

#include "core/ui/UserControl.h"

namespace Tolva {

class NewGoodsIcon;

class ToGetCardWindow final : public UserControl {
public:
    // `isSave` also grants the goods and saves.
    void InitGetGoodData(const std::string& reward, bool isSave);

private:
    void InitializeComponent() override;

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> ReturnBtn{this, "ReturnBtn"};
    Control<Label> ReturnLabel{this, "ReturnLabel"};
    Control<Grid> uiGrid{this, "uiGrid"};
    Controls<NewGoodsIcon> GoodsIconList{this, "GoodsIconList"};
    Control<Grid> CarduiGrid{this, "CarduiGrid"};
    Controls<Sprite> CardsIconList{this, "CardsIconList"};
};

}  // namespace Tolva
