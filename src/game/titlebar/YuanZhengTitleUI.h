// The title bar of the expedition: stamina, gold and expedition coins, with coins that fly into both counters.
#pragma once

#include "game/titlebar/BaseTitleUI.h"

namespace Tolva {

class YuanZhengTitleUI final : public BaseTitleUI {
public:
    // Coins fly into the coin counter when the player holds more than it shows.
    void RefreshWindow() override;
    // Starts the flight of GetAwardGold when there is one; otherwise shows the gold.
    void RefreshGold() override;

    Control<Label> YZGoldLabel{this, "YZGoldLabel"};

private:
    // The coins fly one after another; each that lands moves the label a step from `from` toward `to`.
    Routine Fly(Controls<Node>& coins, Ref<Node> target, Ref<Label> label, int64_t from, int64_t to);
    void ShowCoins(int64_t coins);

    Control<Sprite> YZGoldIcon{this, "YZGoldIcon"};
    Control<Node> GoldTarget{this, "GoldTarget"};
    Controls<Node> GoldList{this, "GoldList"};
    Controls<Node> YZGoldList{this, "YZGoldList"};
    int64_t shownCoins_ = -1;  // -1 until the counter is first filled, which flies nothing.
};

}  // namespace Tolva
