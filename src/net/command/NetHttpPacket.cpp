/*
 * Turns commands into request bytes and answer bytes back into commands. A request is the id, zero
 * bytes up to RequestHeadBytes, then the JSON; in an answer the JSON starts at AnswerHeadBytes.
 */
#include "net/command/NetHttpPacket.h"

#include "core/GameLog.h"
#include "core/util/MaskAccounts.h"

namespace Tolva {
namespace {

std::string RequestHead(int id) {
    return intToBytes(id).append(RequestHeadBytes - AnswerHeadBytes, '\0');
}

}  // namespace

NetHttpPacket::NetHttpPacket(int id) : CmdId(id), byteSendBody(RequestHead(id)) {
    DebugLogPacketMessage("【发送】");
}

// PacketString is declared before byteSendBody and so is filled first; swapping the two members
// would build the body from an unset text.
NetHttpPacket::NetHttpPacket(int id, std::string json)
    : CmdId(id), PacketString(std::move(json)), byteSendBody(RequestHead(id) + PacketString) {
    DebugLogPacketMessage("【发送】");
}

NetHttpPacket NetHttpPacket::FromAnswer(std::string_view bytes) {
    NetHttpPacket packet;
    try {
        // Read first, so the id survives when substr throws on bytes shorter than the head.
        packet.CmdId = bytesToInt(bytes, 0);
        packet.PacketString = bytes.substr(AnswerHeadBytes);
        packet.DebugLogPacketMessage("【收到】");
    } catch (const std::exception& failure) {
        LogPacketFailure("getNetHttpPacket", failure);
    }
    return packet;
}

void NetHttpPacket::DebugLogPacketMessage(std::string_view tag) const {
    GameLog::LogYellow(fmt::format("{} 协议ID：{} 消息体：{}", tag, CmdId, MaskAccounts(PacketString)));
}

}  // namespace Tolva
