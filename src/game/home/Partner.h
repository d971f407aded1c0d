// Shows a card's character on a character view, in the form and look that the player's record gives it.
#pragma once

#include <optional>

#include "core/tables/RowPtr.h"
#include "data/player/CardData.h"
#include "data/tables/Cards.h"

namespace Tolva {

class Live2DAniManager;

// The partner card, or nothing when the player has none.
std::optional<CardData> PartnerCard();

// Form 1 is the animal form. A card that the player does not own is held still and dark.
void ShowCardCharacter(Live2DAniManager& view, RowPtr<CardDataVO> card, int form);

}  // namespace Tolva
