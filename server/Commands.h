// The command protocol: from a command id and its request to the answer record.
#pragma once

#include "server/Accounts.h"
#include "server/Guilds.h"
#include "server/StaminaBoard.h"

namespace Tolva {

class Commands {
public:
    Commands(Accounts& accounts, Guilds& guilds, StaminaBoard& board)
        : accounts_(accounts), guilds_(guilds), board_(board) {}

    Json Answer(int commandId, const Json& request);

private:
    Json AnswerAboutGuild(int commandId, const Json& request, const Player& player, int guildId);
    Json AnswerMember(int commandId, const Json& request, const Player& player, int guildId);

    Accounts& accounts_;
    Guilds& guilds_;
    StaminaBoard& board_;
};

}  // namespace Tolva
