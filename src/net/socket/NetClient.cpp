/*
 * Runs one TCP connection from Tick: a pending connect is polled first, then a running, connected
 * client receives, makes one send step and hands out queued packets. Results travel through
 * OnConnect and OnDisconnect, and the handlers that the constructor puts first in those lists keep
 * running and canRetry up to date. Errors on a live connection end in CloseConnection, which drops
 * the socket and the pending bytes before it tells anyone.
 */
#include "net/socket/NetClient.h"

#include "core/GameLog.h"
#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"

namespace Tolva {

std::unique_ptr<NetClient> Global::tcpClient;

namespace {

// Seconds for a whole connect, its retries included.
constexpr float _timeTimeOut = 2;
constexpr int DEF_TRY_CONNECT_TIMES = 3;
constexpr size_t DEF_RECV_BUFFER_SIZE = 65'536;

constexpr const char* RefusedReason = "远程主机积极的拒绝访问";
constexpr const char* SocketErrorReason = "发送异常";
constexpr const char* ZeroBytesReason = "收发0字节";

const ResetAtShutdown reset{[] { Global::tcpClient.reset(); }};

}  // namespace

NetClient::NetClient() : receiveBuffer(DEF_RECV_BUFFER_SIZE) {
    OnConnect.push_back([this](int result, const std::string& reason) { NetClient_OnConnect(result, reason); });
    OnDisconnect.push_back([this](int code, const std::string&) { NetClient_OnDisconnect(code); });
}

void NetClient::Connect() {
    if (connecting) return;
    Require(address, "Please Init first.");
    _time = 0;
    canRetry = true;
    connecting = true;
    DoConnect();
}

// Bytes left from the old socket would shift the frame boundaries of the new one, so the partial
// frame goes. The send queue stays: with sendBuffer empty, its first packet is staged again from
// its first byte.
void NetClient::DoConnect() {
    if (!address) Fail("Please Init first.");
    clientSocket.reset();
    packageHandler.DiscardPartialFrame();
    sendBuffer.clear();
    try {
        clientSocket = std::make_unique<TcpSocket>(*address);
    } catch (const Fault& failure) {
        // clientSocket stays null here, which PollConnect treats as still connecting, so the
        // timeout ends this attempt.
        Log::Error(std::string("TcpClient [Connect] Error: ") + failure.what());
    }
}

void NetClient::PollConnect(float elapsed) {
    switch (clientSocket ? clientSocket->PollConnect() : TcpSocket::State::Connecting) {
    case TcpSocket::State::Connected: return RaiseConnected(ConnectSucceeded, "网络连接成功");
    case TcpSocket::State::Refused:
        // OnDisconnect handlers hear of a refusal before OnConnect handlers do.
        CloseConnection(NET_ERROR_FAIL_TO_CONNECT, RefusedReason);
        return RaiseConnected(ConnectRefused, RefusedReason);
    case TcpSocket::State::Failed:
        // Counting from zero, the first and second failures reconnect at once and the third gives
        // up. A retry does not restart _time.
        if (++retryTimes >= DEF_TRY_CONNECT_TIMES) return RaiseConnected(ConnectGaveUp, "连接超过指定次数");
        GameLog::LogYellow(fmt::format("重新连接...第：{}次", retryTimes));
        DoConnect();
        break;
    case TcpSocket::State::Connecting: break;
    }
    _time += elapsed;
    if (_time >= _timeTimeOut) RaiseConnected(ConnectGaveUp, "连接超时啦");
}

void NetClient::RaiseConnected(int result, const std::string& reason) {
    connecting = false;
    // Walks a copy, so a handler may append to the list or call Reset. connecting is already
    // false, so it may also start a new connect.
    for (const ConnectEventHandler& handler : std::vector(OnConnect)) handler(result, reason);
}

void NetClient::RaiseDisonnected(int result, const std::string& reason) {
    for (const ConnectEventHandler& handler : std::vector(OnDisconnect)) handler(result, reason);
}

void NetClient::NetClient_OnConnect(int result, const std::string& reason) {
    if (result == ConnectSucceeded) running = true;
    if (result != ConnectRefused) GameLog::LogYellow("NetClient_OnConnect : " + reason);
}

void NetClient::NetClient_OnDisconnect(int code) {
    running = false;
    canRetry = false;
    GameLog::LogYellow(fmt::format("离线处理：{}啊！断开连接了！", code));
}

void NetClient::SendMessage(JsonMsgPacket message) {
    if (!running || !canRetry) return;
    if (Connected()) {
        sendQueue.push_back(std::move(message));
    } else {
        // The message that finds the connection gone is not queued; it only starts a reconnect.
        Connect();
    }
}

void NetClient::Tick(float elapsed) {
    if (connecting) PollConnect(elapsed);
    if (!running || !KeepConnect()) return;
    ProcessRecv();
    // ProcessRecv may have closed the connection and freed the socket that ProcessSend
    // dereferences.
    if (!Connected()) return;
    ProcessSend();
    packageHandler.Distribute();
}

void NetClient::ProcessRecv() {
    if (clientSocket->HasError()) return CloseConnection(NET_ERROR_SEND_EXCEPTION, SocketErrorReason);
    if (!clientSocket->IsReadable()) return;
    size_t count = 0;
    try {
        count = clientSocket->Receive(receiveBuffer);
        packageHandler.ReceiveData({receiveBuffer.data(), count});
    } catch (const Fault&) {
        return CloseConnection(NET_ERROR_ILLEGAL_PACKAGE, "catch 接受到错误数据包");
    }
    // A readable socket that yields no bytes is how TCP reports that the peer has closed its side.
    if (count == 0) CloseConnection(NET_ERROR_ZERO_BYTE, ZeroBytesReason);
}

// Staging and sending take separate ticks. If 60 of 100 staged bytes go out, 40 wait for the next
// tick, and the packet leaves the queue only once sendBuffer is empty.
void NetClient::ProcessSend() {
    if (clientSocket->HasError()) return CloseConnection(NET_ERROR_SEND_EXCEPTION, SocketErrorReason);
    if (sendQueue.empty() || !clientSocket->IsWritable()) return;
    if (sendBuffer.empty()) {
        sendBuffer = sendQueue.front().SendBody();
    } else {
        size_t count = 0;
        try {
            count = clientSocket->Send(sendBuffer);
        } catch (const Fault&) {
            return CloseConnection(NET_ERROR_SEND_EXCEPTION, "catch 发送异常");
        }
        if (count == 0) return CloseConnection(NET_ERROR_ZERO_BYTE, ZeroBytesReason);
        sendBuffer.erase(0, count);
    }
    if (sendBuffer.empty()) sendQueue.pop_front();
}

void NetClient::CloseConnection(int errCode, const std::string& reason) {
    GameLog::LogYellow(fmt::format("CloseConnection(), errorCode: {} {}", errCode, reason));
    connecting = false;
    clientSocket.reset();
    sendQueue.clear();
    sendBuffer.clear();
    packageHandler.DiscardPartialFrame();
    // Raised last, so handlers find the client already closed. The client's own handler runs
    // first, so a later one that calls Connect keeps the canRetry it sets.
    RaiseDisonnected(errCode, reason);
}

void NetClient::Reset() {
    sendQueue.clear();
    sendBuffer.clear();
    connecting = false;
    _time = 0;
    retryTimes = 0;
    OnConnect.clear();
    OnDisconnect.clear();
}

}  // namespace Tolva
