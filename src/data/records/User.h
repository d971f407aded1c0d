// The summary of a player that the game server keeps for guilds and rankings.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Json.h"

namespace Tolva {

struct User {
    std::string accoundStr;
    int64_t userID = 0;
    int level = 0;
    std::string name;
    std::string cardID;  // The name of the head icon.
    int headFrameID = 0;
    int64_t gold = 0;
    int cardNum = 0;

    JSON_FIELDS(accoundStr, userID, level, name, cardID, headFrameID, gold, cardNum)
};

}  // namespace Tolva
