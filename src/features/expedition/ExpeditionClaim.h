// What a finished expedition brings home: favour for the card, gold, a level-start booster and, one time in five,
// the map's photos of that card. Applying it ends the expedition.
#pragma once

#include <optional>
#include <string>

namespace Tolva {

struct ExpeditionReward {
    int pictid = 0;  // The last photo found; 0 for none.
    int addhgd = 0;  // Favour.
    int goodid = 0;
    int addgold = 0;
    int mapid = 0;

    // "photo,favour,goods,gold,map", as the result window takes it.
    std::string Text() const;
};

namespace ExpeditionClaim {

// The booster of a draw from 1 to 100, by its last digit.
int BoosterOf(int draw);
// Nothing unless an expedition is recorded and over.
std::optional<ExpeditionReward> Claim();

}  // namespace ExpeditionClaim
}  // namespace Tolva
