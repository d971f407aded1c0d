/*
 * Wires whichever optional controls the template has and turns clicks on its buttons into events
 * for the owner.
 */
#include "core/widgets/CommonItem.h"

#include "core/ui/Pictures.h"

namespace Tolva {

TOLVA_COMPONENT(CommonItem);

void CommonItem::InitializeComponent() {
    if (OnClickBtn) OnClickBtn->SetOnClick(WhileAlive([this] { Report(CommonItemEvent::Click); }));
    if (OnClickBtn1) OnClickBtn1->SetOnClick(WhileAlive([this] { Report(CommonItemEvent::SecondClick); }));
    if (dailymissionTexture) Global::GetTexture2D(dailymissionTexture, "daily-icon", "Language/Texture/");
}

void CommonItem::Report(CommonItemEvent event) {
    // ID and obj are read at the click, so an owner can refill the item without wiring it again.
    Raise(event, {.IDType = ID, .obj = obj});
}

}  // namespace Tolva
