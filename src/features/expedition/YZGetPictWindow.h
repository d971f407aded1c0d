// What an expedition brought home, popping in part by part: a photo when one was found, favour, a booster and gold.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

class YZGetPictWindow final : public UserControl {
public:
    void InitWindow(int pictid, int addhgd, int goodid, int addgold, int mapid);

private:
    void InitializeComponent() override;
    void PopIn(size_t part);

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Picture> TitleTexture{this, "TitleTexture"};
    Control<Label> TitleLabel{this, "TitleLabel"};
    Control<Node> PictObj{this, "PictObj"};
    Control<Node> FavourObj{this, "FavourObj"};
    Control<Label> FavourLabel{this, "FavourLabel"};
    Control<Node> GoodsObj{this, "GoodsObj"};
    Control<Sprite> GoodsSprite{this, "GoodsSprite"};
    Control<Node> GoldObj{this, "GoldObj"};
    Control<Label> GoldLabel{this, "GoldLabel"};
    Control<Grid> RewardGrid{this, "RewardGrid"};
    std::vector<Ref<Node>> parts_;  // In the order they pop in.
    int gold_ = 0;
};

}  // namespace Tolva
