// The character that the main view and the card page share.
#include "core/character/Live2DAniManager.h"
#include "data/player/RoleData.h"
#include "engine/base/Log.h"
#include "game/home/CardPage.h"
#include "game/home/GameMainUI.h"
#include "game/home/Partner.h"

namespace Tolva {

void CardPage::InitLive2D() {
    const Ref<Live2DAniManager> view = Home().ModelAni;
    view->PlayType = Live2DPlayType::UI;
    if (!HasPlayer()) return Log::Error("CardList = null ");
    const auto partner = PartnerCard();
    if (!partner) return;
    const auto row = Global::GetCardDataVO(partner->ID);
    if (!row) return;
    cd = row;
    CurCardid = partner->ID;
    ShowCardCharacter(*view, row, partner->isAnimal);
}

void CardPage::ShowPartner() {
    const auto partner = PartnerCard();
    if (partner && partner->ID != CurCardid) InitLive2D();
    Home().ModelAni->PlayState();
}

}  // namespace Tolva
