// The character that the main view and the card page share.
#include <algorithm>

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
    SwitchCardAnimal();
}

void CardPage::SwitchCardAnimal() {
    const std::vector<CardData> owned = Player().GetCardList();
    const auto viewed = std::ranges::find_if(owned, [this](const CardData& card) { return card.ID == CurCardid; });
    // A card the player does not own is shown in its animal form.
    ShowCardCharacter(*Home().ModelAni, cd, viewed == owned.end() ? 1 : viewed->isAnimal);
}

void CardPage::ShowPartner() {
    const auto partner = PartnerCard();
    if (partner && partner->ID != CurCardid) InitLive2D();
    Home().ModelAni->PlayState();
}

}  // namespace Tolva
