// The title bar of the card page, the ranking and guild tabs, the guild windows and the shop: a heading and a close.
#pragma once

#include "game/home/OtherTitleType.h"
#include "game/titlebar/BaseTitleUI.h"

namespace Tolva {

class OtherTitleUI final : public BaseTitleUI {
public:
    OtherTitleType GetType() const { return type; }
    // Sets the heading, the drawing order and whether the close button shows.
    void SetType(OtherTitleType value);

    void RefreshUI() override;
    void RefreshWindow() override;
    void RefreshGold() override;

private:
    OtherTitleType type = OtherTitleType::Card;
    Control<Panel> panel{this};
    Control<Picture> titleTexture{this, "titleTexture"};
    Control<Button> CloseBtn{this, "CloseBtn"};
};

}  // namespace Tolva
