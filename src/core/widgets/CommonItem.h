// A generic icon, number and reward item that its owner fills; its two buttons report to the owner.
#pragma once

#include <any>

#include "core/ui/UserControl.h"

namespace Tolva {

// Both carry IDType = ID and obj = obj.
enum class CommonItemEvent { Click = 0, SecondClick = 1 };

// Template: any of the controls below; a missing one is left out.
class CommonItem final : public UserControl {
public:
    Control<Label> Count1Label{this, "Count1Label", Optional};
    Control<Label> CountLabel{this, "CountLabel", Optional};
    Control<Label> DesLabel{this, "DesLabel", Optional};
    Control<Label> NumberLabel{this, "NumberLabel", Optional};
    Control<Sprite> IconSprite{this, "IconSprite", Optional};
    Control<Sprite> IconSprite1{this, "IconSprite1", Optional};
    Control<Sprite> IconSprite2{this, "IconSprite2", Optional};
    Control<Picture> uiTexture{this, "uiTexture", Optional};
    Control<Picture> uiTexture1{this, "uiTexture1", Optional};
    Control<Node> SelectObj{this, "SelectObj", Optional};
    Control<Node> SelectObj1{this, "SelectObj1", Optional};
    Control<Node> SelectObj2{this, "SelectObj2", Optional};
    Control<Node> LuckObj{this, "LuckObj", Optional};
    Control<Animator> Ani{this, "Ani", Optional};

    bool state = false;
    int ID = 0;
    std::any obj;

private:
    void InitializeComponent() override;
    void Report(CommonItemEvent event);

    Control<Picture> dailymissionTexture{this, "dailymissionTexture", Optional};
    Control<Button> OnClickBtn{this, "OnClickBtn", Optional};
    Control<Button> OnClickBtn1{this, "OnClickBtn1", Optional};
};

}  // namespace Tolva
