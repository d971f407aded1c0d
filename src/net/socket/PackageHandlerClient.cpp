#include "net/socket/PackageHandlerClient.h"

#include "net/records/CommandId.h"

namespace Tolva {

void PackageHandlerClient::ReceiveData(std::string_view data) {
    Require(stream.size() + data.size() <= StreamCapacity, "stream缓冲区溢出");
    stream += data;
    ParsePackage();
}

void PackageHandlerClient::ParsePackage() {
    size_t readOffset = 0;
    while (stream.size() - readOffset > sizeof(int)) {
        const int length = bytesToInt(stream, readOffset);
        Require(length > 0, "无效消息包");
        if (readOffset + length > stream.size()) break;
        JsonMsgPacket packet;
        packet.SetMsgPacket(stream.substr(readOffset, length));
        ReceiveMessage(std::move(packet));
        readOffset += length;
    }
    stream.erase(0, readOffset);
}

void PackageHandlerClient::Distribute() {
    while (!messageQueue.empty()) {
        const NetWorkTcpEventArgs args{m_client, std::move(messageQueue.front())};
        messageQueue.pop_front();
        if (const NetWorkTcpEventHandler handler = CallBackTcpFinish) handler(*this, args);
    }
}

}  // namespace Tolva
