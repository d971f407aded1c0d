// The reward popup: each goods once with its summed count; it grants them when asked.
#pragma once

#include <string>

#include "core/ui/UserControl.h"

namespace Tolva {

class NewGoodsIcon;

class GetGoodsWindow final : public UserControl {
public:
    // `isSave` grants and saves; `isShow` marks a preview. Closing raises 0 with IDType the gold shown.
    void InitGetGoodData(const std::string& reward, bool isSave, bool isShow);

    int gold = 0;

private:
    void InitializeComponent() override;

    Control<Label> titleLabel{this, "titleLabel"};
    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Grid> uiGrid{this, "uiGrid"};
    Control<Picture> congratulationTexture{this, "congratulationTexture"};
    Controls<NewGoodsIcon> GoodsIconList{this, "GoodsIconList"};
};

}  // namespace Tolva
