/*
 * Picks the player's partner and sets up a character view for a card. PartnerCard takes the first
 * card whose Using is 1, and ShowCardCharacter hands the view the card's row and the model that
 * belongs to the wanted form.
 */
#include "game/home/Partner.h"

#include <algorithm>

#include "core/character/Live2DAniManager.h"
#include "data/player/RoleData.h"

namespace Tolva {

std::optional<CardData> PartnerCard() {
    if (!HasPlayer()) return std::nullopt;
    const std::vector<CardData> cards = Player().GetCardList();
    const auto partner = std::ranges::find_if(cards, [](const CardData& card) { return card.Using == 1; });
    if (partner == cards.end()) return std::nullopt;
    // A copy, since the list it was found in ends with this call.
    return *partner;
}

void ShowCardCharacter(Live2DAniManager& view, RowPtr<CardDataVO> card, int form) {
    view.CD = card;
    if (form == 0) return view.SetAssetBundleName(card->Live2DModelA);
    view.SetAssetBundleName(card->Live2DModelC);
    if (const Ref<Node> model = view.GetModel()) model->SetLocalScale(Live2DAniManager::ModelScale);
    const std::vector<CardData> owned = Player().GetCardList();
    if (std::ranges::any_of(owned, [&](const CardData& own) { return own.ID == card->ID; })) {
        view.SetSpeed(1);
        view.PlayState();
        view.PrepareAnimation = [](Ref<Object>) {};
    } else {
        view.SetSpeed(Live2DAniManager::HeldSpeed);
        view.SetLive2DColor(Color(0.35f, 0.35f, 0.35f, 1));
    }
}

}  // namespace Tolva
