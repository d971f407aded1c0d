/*
 * Finds a card in the player's list by its id or by the partner mark; the first match wins, and
 * the pointer holds only until the list is reallocated or destroyed.
 */
#include "data/player/CardData.h"

#include <algorithm>

#include "engine/base/Json.h"

namespace Tolva {

void CardData::Fields(JsonFields& field) {
    MAP_FIELDS(Goodid, ID, Using, isYuanZhenging, isAnimal, Favorable, number, gettime, StoryId, FavRewardId);
}

CardData* FindCard(std::vector<CardData>& cards, int id) {
    const auto card = std::ranges::find(cards, id, &CardData::ID);
    return card == cards.end() ? nullptr : &*card;
}

CardData* FindPartner(std::vector<CardData>& cards) {
    const auto card = std::ranges::find(cards, 1, &CardData::Using);
    return card == cards.end() ? nullptr : &*card;
}

}  // namespace Tolva
