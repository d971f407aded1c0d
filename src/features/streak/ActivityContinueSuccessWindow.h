// The win streak: the bombs that each of the four steps places on the board at a level start.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

enum class ActivityContinueSuccessEvent { Close = 0 };

class ActivityContinueSuccessWindow final : public UserControl {
public:
    static constexpr int Steps = 4;

    // The sprite of a bomb id, or nothing for an id the streak does not use.
    static std::string_view BombSprite(int bombId);

private:
    void InitializeComponent() override;
    void ShowStep(std::string_view pairs, Grid& grid, std::vector<Ref<Sprite>>& sprites);

    Control<Label> TitleLabel{this, "TitleLabel"};
    Control<Label> textLabel{this, "textLabel"};
    Control<Button> PlayBtn{this, "PlayBtn"};
    Control<Label> PlayBtnLabel{this, "PlayBtnLabel"};
    Control<Grid> GoodGrid1{this, "GoodGrid1"}, GoodGrid2{this, "GoodGrid2"}, GoodGrid3{this, "GoodGrid3"},
        GoodGrid4{this, "GoodGrid4"};
    Controls<Sprite> GoodsSprites1{this, "GoodsSprites1"}, GoodsSprites2{this, "GoodsSprites2"},
        GoodsSprites3{this, "GoodsSprites3"}, GoodsSprites4{this, "GoodsSprites4"};
};

}  // namespace Tolva
