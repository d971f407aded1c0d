// The title bar of the home screen, with the player's head icon. It counts the gold of a clear up.
#pragma once

#include "game/titlebar/BaseTitleUI.h"

namespace Tolva {

class MainTitleUI final : public BaseTitleUI {
public:
    void RefreshUI() override;
    void RefreshWindow() override;
    // Starts the count-up of GetAwardGold when there is one; otherwise shows the gold.
    void RefreshGold() override;

    Control<Sprite> cardIconSprite{this, "cardIconSprite"};
    Control<Sprite> cardFrameSprite{this, "HeadIconBtn"};

private:
    Routine AwardAnimation(int amount);

    Control<Node> IconRedObj{this, "IconRedObj"};
    Control<Button> HeadIconBtn{this, "HeadIconBtn"};
    Control<Animator> GoldGetAni{this, "GoldTarget"};
    Control<Label> GetGoldLabel{this, "GetGoldLabel"};
    Control<Node> GoldTarget{this, "GoldTarget"};
    Controls<Node> GoldList{this, "GoldList"};
};

}  // namespace Tolva
