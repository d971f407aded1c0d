// Cuts a socket's byte stream into frames and hands them out.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "net/socket/JsonMsgPacket.h"

namespace Tolva {

class NetClient;
class PackageHandlerClient;

struct NetWorkTcpEventArgs {
    NetClient& con;
    JsonMsgPacket packet;
};

using NetWorkTcpEventHandler = std::function<void(PackageHandlerClient& sender, const NetWorkTcpEventArgs&)>;

class PackageHandlerClient {
public:
    static constexpr size_t StreamCapacity = 393'216;

    explicit PackageHandlerClient(NetClient& client) : m_client(client) {}

    // Throws when the buffer overflows or a frame declares no length.
    void ReceiveData(std::string_view data);
    void ReceiveMessage(JsonMsgPacket message) { messageQueue.push_back(std::move(message)); }
    // Packets that nobody listens for are dropped.
    void Distribute();

    void Clear() { messageQueue.clear(); }

    // The bytes that go on the stream for a packet, and a packet read from bytes of the stream.
    static const std::string& PackMessage(const JsonMsgPacket& message) { return message.SendBody(); }
    static JsonMsgPacket UnpackMessage(std::string_view bytes, size_t offset, size_t length);
    void DiscardPartialFrame() {
        stream.clear();
        readOffset = 0;
    }

    NetWorkTcpEventHandler CallBackTcpFinish;

private:
    void ParsePackage();

    NetClient& m_client;
    std::deque<JsonMsgPacket> messageQueue;
    std::string stream;
    // Where the first frame not yet handed to the queue begins. It stands past each frame as it is queued, so a bad
    // length after a frame never makes that frame go out twice.
    size_t readOffset = 0;
};

}  // namespace Tolva
