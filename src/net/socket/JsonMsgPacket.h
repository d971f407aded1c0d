// One frame of the socket protocol: its total length, a command id, and JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "net/command/PacketFailure.h"

namespace Tolva {

class JsonMsgPacket {
public:
    static constexpr size_t HeadBytes = 8;

    // Frames to send: without a record, with JSON made elsewhere, and with a record.
    void SetMsgPacket(int id);
    void SetMsgPacket(int id, std::string str);
    template <JsonMapping::Record Record>
    void SetMsgPacket(int id, const Record& obj) {
        SetMsgPacket(id, WritePacketText([&] { return ToJson(obj); }));
    }
    // A received frame. One that is shorter than its head is logged and leaves the fields unset.
    void SetMsgPacket(std::string bytes);

    const std::string& SendBody() const { return byteSendBody; }

    // Nothing for the text "null". When the text cannot be read as a T, tells the player, then logs why, and gives
    // nothing.
    template <class T>
    std::optional<T> UnpackMessage() const {
        try {
            return ReadAnswerText<std::optional<T>>(PacketString);
        } catch (const Fault& failure) {
            TellUnreadable();
            LogUnreadableMessage(failure);
            return std::nullopt;
        }
    }

    void DebugLogPacketMessage(std::string_view tag) const;

    int CmdId = -1;
    int PacketLength = 0;
    std::string PacketString = "NULL";

private:
    void Build(int id, std::string_view json);
    static void TellUnreadable();

    std::string byteSendBody;
};

}  // namespace Tolva
