// One of the four booster slots of the level-start window.
#pragma once

#include <cstdint>
#include <string>

#include "core/ui/UserControl.h"

namespace Tolva {

enum class SlotEvent { Select = 0, Deselect = 1, Buy = 2 };

class EnterMatchPropItem final : public UserControl {
public:
    // `canLuck`: the level locks this slot.
    void InitPropItem(int GoodsID, bool select, bool canLuck);
    // Hours, minutes and seconds of a free booster's buff; "00:00:00" once it has run out.
    void SetBuffProp(const std::string& value);

    void UnClosePropItem();
    void SelectPropItem();
    void SelectBuffPropItem();
    void NotHavePropItem();

    int GoodID = 0;
    int64_t GoodsNumber = 0;
    bool isSelectProp = false;

private:
    void InitializeComponent() override;
    void OnSlotClick();
    void Look(bool selected, bool count, bool select, bool unlocked, bool locked, bool buff);

    Control<Button> SelectPropBtn{this, "SelectPropBtn"};
    Control<Sprite> Icon{this, "Icon"};
    Control<Label> Count{this, "Count"};
    Control<Node> BuffObj{this, "BuffObj"};
    Control<Label> BuffTimeLabel{this, "BuffTimeLabel"};
    Control<Node> Luck{this, "Luck"};
    Control<Node> UnLuckObj{this, "UnLuckObj"};
    Control<Node> Select{this, "Select"};
};

}  // namespace Tolva
