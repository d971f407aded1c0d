// The commands of the game server, and the head of their packets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tolva {

namespace CommandId {

constexpr int PlayerLogin = 1001;
constexpr int RandomGuildList = 1010;
constexpr int SearchGuildList = 1011;
constexpr int CreateGuild = 1020;
constexpr int JoinGuild = 1021;
constexpr int LeaveGuild = 1022;
constexpr int GetGuild = 1023;
constexpr int ChangeGuildConfig = 1030;
constexpr int ChangeGuildNotice = 1031;
constexpr int StaminaMessages = 1051;
constexpr int AskStamina = 1052;
constexpr int HelpStamina = 1053;
constexpr int CollectStamina = 1054;
constexpr int TakeGift = 1055;
constexpr int ReddotList = 1070;
constexpr int ChangeReddot = 1071;
constexpr int TeamLevelClear = 2000;
constexpr int TeamView = 2001;
constexpr int TeamPlayerReward = 2002;
constexpr int TeamRanking = 2003;
constexpr int TeamGuildReward = 2004;

}  // namespace CommandId

// An answer is the id and then JSON; a request has six zero bytes between the two.
constexpr size_t AnswerHeadBytes = 4;
constexpr size_t RequestHeadBytes = 10;

// Four bytes, the most significant first.
inline std::string intToBytes(int value) {
    std::string bytes;
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(value >> shift);
    return bytes;
}

inline int bytesToInt(std::string_view src, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(src.at(offset + i));
    return static_cast<int>(value);
}

}  // namespace Tolva
