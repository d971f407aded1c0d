// The strip at the top of the screen with the player's stamina and gold, and the flights into them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/UserControl.h"
#include "game/home/UIMoveItem.h"

namespace Tolva {

class Animator;
class UIMoveItem;

enum class TitleBarEvent { AddGold = 1, AddStamina = 2, Third = 3 };

class BaseTitleUI : public UserControl {
public:
    // Redraws the bar's own parts.
    virtual void RefreshUI() {}
    virtual void RefreshWindow() {}
    // The stamina icon.
    virtual void UpdatePlayerState();
    virtual void RefreshGold() {}

    // The count, or at 0 stamina the minutes and seconds to the next point.
    void SetTiLiTimeLabel(const std::string& value);
    // Hours, minutes and seconds of unlimited stamina; "00:00:00" once it has run out.
    void SetBuffTiLiTimeLabel(const std::string& value);
    // One stamina icon flies from each object to the bar.
    void RefreshTiLi(const std::vector<Ref<Node>>& objects);

    int GetAwardGold = 0;  // Gold still to be counted up; 0 for none.
    std::function<void()> GetGoldCallBack;

    Control<UIMoveItem> moveUI{this, "moveUI"};
    Control<Label> TiLiTimeLabel{this, "TiLiTimeLabel"};
    Control<Label> buffTimeLabel{this, "buffTimeLabel"};
    Control<Label> GoldLabel{this, "GoldLabel"};

protected:
    void InitializeComponent() override;
    void ShowGold(int64_t gold);

    Control<Sprite> TiLiIcon{this, "TiLiIcon"};
    Control<Label> TiLiLabel{this, "TiLiLabel"};
    Control<Node> TiLiFullObj{this, "TiLiFullObj"};
    Control<Button> addTiLiBtn{this, "addTiLiBtn"};
    Control<Button> AddGoldBtn{this, "AddGoldBtn"};
    Control<Node> TiLiGrid{this, "TiLiGrid"};
    Controls<Node> TiLiItem{this, "TiLiItem"};
};

}  // namespace Tolva
