/*
 * Turns a command id and its JSON into one frame and back: the length, the id, then the text. Both
 * directions leave the parts in the same members and log them, with the JSON passed through
 * MaskAccounts.
 */
#include "net/socket/JsonMsgPacket.h"

#include "core/GameLog.h"
#include "core/Super.h"
#include "core/util/MaskAccounts.h"
#include "net/records/CommandId.h"

namespace Tolva {

void JsonMsgPacket::SetMsgPacket(int id) {
    Build(id, "");
}

void JsonMsgPacket::SetMsgPacket(int id, std::string str) {
    PacketString = std::move(str);
    Build(id, PacketString);
}

void JsonMsgPacket::Build(int id, std::string_view json) {
    CmdId = id;
    // Counts the head as well, so the body "{}" gives HeadBytes + 2.
    PacketLength = static_cast<int>(HeadBytes + json.size());
    byteSendBody = (intToBytes(PacketLength) + intToBytes(id)).append(json);
    DebugLogPacketMessage("【发送】");
}

void JsonMsgPacket::SetMsgPacket(std::string bytes) {
    byteSendBody = std::move(bytes);
    try {
        // A frame that is too short is logged below and leaves the length, the id and the text as
        // they were.
        Require(byteSendBody.size() >= HeadBytes, "a frame of {} bytes is shorter than its head", byteSendBody.size());
        PacketLength = bytesToInt(byteSendBody, 0);
        CmdId = bytesToInt(byteSendBody, sizeof PacketLength);
        PacketString = byteSendBody.substr(HeadBytes);
        DebugLogPacketMessage("【收到】");
    } catch (const std::exception& failure) {
        LogPacketFailure("getNetHttpPacket", failure);
    }
}

void JsonMsgPacket::DebugLogPacketMessage(std::string_view tag) const {
    GameLog::LogYellow(
        fmt::format("{}数据长度：{} 协议ID：{} 消息体：{}", tag, PacketLength, CmdId, MaskAccounts(PacketString)));
}

void JsonMsgPacket::TellUnreadable() {
    Super::ShowTips("服务器传输数据错误");
}

}  // namespace Tolva
