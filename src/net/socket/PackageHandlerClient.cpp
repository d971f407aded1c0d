/*
 * Collects received bytes, cuts them into frames by the length each one starts with, and queues
 * the packets until Distribute passes them on in order of arrival.
 */
#include "net/socket/PackageHandlerClient.h"

#include "net/records/CommandId.h"

namespace Tolva {

void PackageHandlerClient::ReceiveData(std::string_view data) {
    Require(stream.size() + data.size() <= StreamCapacity, "stream缓冲区溢出");
    stream += data;
    ParsePackage();
}

void PackageHandlerClient::ParsePackage() {
    while (stream.size() - readOffset > sizeof(int)) {
        const int length = bytesToInt(stream, readOffset);
        Require(length > 0, "无效消息包");
        // The length counts the whole frame. With 30 bytes buffered and frames of 20 and 16, the
        // first is queued and the other 10 bytes wait.
        if (readOffset + length > stream.size()) break;
        ReceiveMessage(UnpackMessage(stream, readOffset, length));
        readOffset += length;
    }
    stream.erase(0, readOffset);
    readOffset = 0;
}

JsonMsgPacket PackageHandlerClient::UnpackMessage(std::string_view bytes, size_t offset, size_t length) {
    JsonMsgPacket packet;
    packet.SetMsgPacket(std::string(bytes.substr(offset, length)));
    return packet;
}

void PackageHandlerClient::Distribute() {
    while (!messageQueue.empty()) {
        const NetWorkTcpEventArgs args{m_client, std::move(messageQueue.front())};
        // Popped before the call, so a handler that calls Distribute itself does not get this
        // packet again.
        messageQueue.pop_front();
        if (const NetWorkTcpEventHandler handler = CallBackTcpFinish) handler(*this, args);
    }
}

}  // namespace Tolva
