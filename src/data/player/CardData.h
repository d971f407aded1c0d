// A character card that the player owns.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tolva {

class JsonFields;

struct CardData {
    int Goodid = 0;  // The goods that granted it.
    int ID = 0;
    int Using = 0;  // 1 for the partner.
    int isYuanZhenging = 0;
    int isAnimal = 0;
    int Favorable = 0;
    int number = 0;
    std::optional<std::string> gettime;
    std::vector<int> StoryId;      // The episodes read.
    std::vector<int> FavRewardId;  // The favour steps claimed, from 0.

    void Fields(JsonFields& field);
    bool operator==(const CardData&) const = default;
};

// Both point into the list, and are null when it has no such card.
CardData* FindCard(std::vector<CardData>& cards, int id);
CardData* FindPartner(std::vector<CardData>& cards);

}  // namespace Tolva
