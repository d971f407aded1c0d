// A guild's messages: asks for stamina, the help they get, and gifts of gold. Every caller is a member of `guildId`.
#pragma once

#include <vector>

#include "net/records/GuildRecords.h"
#include "server/ServerContent.h"
#include "server/Store.h"

namespace Tolva {

class StaminaBoard {
public:
    StaminaBoard(Store& store, const ServerContent& content) : store_(store), content_(content) {}

    std::vector<GuildStaminaMsgData> Messages(const Player& reader, int guildId);
    DateTime NextAskTime(const Player& player);

    GuildStaminaMsgData Ask(const Player& player, int guildId);
    GuildStaminaMsgData Help(const Player& helper, int guildId, int askId);
    // Gives the stamina granted now.
    int Collect(const Player& poster, int guildId, int askId, int count);

    // A sample guild's leader greets every newcomer with a gift, once per guild.
    void Greet(const Player& newcomer, int guildId);
    void TakeGift(const Player& taker, int giftId);

private:
    std::vector<GuildStaminaMsgData> Asks(int guildId);
    GuildStaminaMsgData FindAsk(int guildId, int askId);
    void RenewSampleAsks(int guildId);

    Store& store_;
    const ServerContent& content_;
};

}  // namespace Tolva
