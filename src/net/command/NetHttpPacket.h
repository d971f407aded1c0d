// One message of the command protocol: a command id with the JSON of its request or its answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "net/command/PacketFailure.h"
#include "net/records/CommandId.h"

namespace Tolva {

class NetHttpPacket {
public:
    NetHttpPacket() = default;

    // Requests: without a record, with JSON made elsewhere, and with a record.
    explicit NetHttpPacket(int id);
    NetHttpPacket(int id, std::string json);
    template <JsonMapping::Record Request>
    NetHttpPacket(int id, const Request& request)
        : NetHttpPacket(id, WritePacketText([&] { return ToJson(request); })) {}

    // `bytes` holds at least the id; a packet that cannot be read is logged and keeps what was read of it.
    static NetHttpPacket FromAnswer(std::string_view bytes);

    // Empty for an answer.
    const std::string& SendBody() const { return byteSendBody; }

    // Nothing for the text "null". Logs and throws when the text cannot be read as a T.
    template <class T>
    std::optional<T> UnpackMessage() const {
        return ReadPacketText<T>(PacketString);
    }

    void DebugLogPacketMessage(std::string_view tag) const;

    int CmdId = -1;
    std::string PacketString = "NULL";

private:
    std::string byteSendBody;
};

}  // namespace Tolva
