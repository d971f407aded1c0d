/*
 * Drives one booster slot, which has four looks: locked, free to pick, selected, or held by a
 * running timed booster. InitPropItem picks the look from the lock, the timer and the caller's
 * choice; SetBuffProp updates it with the countdown text; a tap raises Select, Deselect or Buy.
 * The selection flag and the icons change together in Look, so they cannot drift apart.
 */
#include "game/level/EnterMatchPropItem.h"

#include "data/player/RoleData.h"
#include "engine/base/Strings.h"

namespace Tolva {
namespace {

bool BuffRunning(int goodsId) {
    const BuffData* buff = HasPlayer() ? Player().FindBuff(goodsId) : nullptr;
    return buff && buff->BuffStamp > 0;
}

}  // namespace

TOLVA_COMPONENT(EnterMatchPropItem);

void EnterMatchPropItem::InitializeComponent() {
    SelectPropBtn->SetOnClick(WhileAlive([this] { OnSlotClick(); }));
}

void EnterMatchPropItem::InitPropItem(int GoodsID, bool select, bool canLuck) {
    GoodID = GoodsID;
    isSelectProp = select;
    // A locked slot returns before the stock is read, and OnSlotClick ignores taps while Luck is
    // active.
    if (canLuck) return NotHavePropItem();
    GoodsNumber = Player().CountOf(GoodsID);
    Count->SetText(GoodsNumber != 0 ? std::to_string(GoodsNumber) : "+");
    // A running booster wins over the caller's choice, whatever the stock.
    if (BuffRunning(GoodsID)) {
        SelectBuffPropItem();
    } else if (isSelectProp) {
        SelectPropItem();
    } else {
        UnClosePropItem();
    }
}

void EnterMatchPropItem::SetBuffProp(const std::string& value) {
    std::vector<std::string> parts = Split(value, ':');
    for (std::string& part : parts) {
        // Pads each part to two digits, so 1:5:9 becomes 01:05:09, and 0:0:0 also meets the check
        // for the end below.
        if (part.size() < 2) part.insert(0, 2 - part.size(), '0');
    }
    const std::string shown = Join(parts, ":");
    BuffTimeLabel->SetText(shown);
    if (shown == "00:00:00") return UnClosePropItem();
    SelectBuffPropItem();
}

void EnterMatchPropItem::Look(bool selected, bool count, bool select, bool unlocked, bool locked, bool buff) {
    isSelectProp = selected;
    Icon->SetColor(locked ? Color(0, 1, 1, 1) : White);
    Icon->SetGrey(locked);
    Count->SetActive(count);
    Select->SetActive(select);
    UnLuckObj->SetActive(unlocked);
    Luck->SetActive(locked);
    BuffObj->SetActive(buff);
}

void EnterMatchPropItem::UnClosePropItem() {
    Look(false, true, false, true, false, false);
}

void EnterMatchPropItem::SelectPropItem() {
    Look(true, false, true, true, false, false);
}

void EnterMatchPropItem::SelectBuffPropItem() {
    Look(true, false, false, true, false, true);
}

void EnterMatchPropItem::NotHavePropItem() {
    Look(false, false, false, false, true, false);
}

void EnterMatchPropItem::OnSlotClick() {
    // A running free booster cannot be put back.
    if (Luck->IsActiveSelf() || BuffRunning(GoodID)) return;
    if (isSelectProp) {
        Raise(SlotEvent::Deselect, {.GoodsID = GoodID});
        UnClosePropItem();
    } else if (GoodsNumber <= 0) {
        // With none in stock the slot only asks for a purchase and keeps its unselected look.
        Raise(SlotEvent::Buy, {.GoodsID = GoodID});
    } else {
        Raise(SlotEvent::Select, {.GoodsID = GoodID});
        SelectPropItem();
    }
}

}  // namespace Tolva
