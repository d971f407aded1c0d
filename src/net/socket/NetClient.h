// A client of the socket protocol. Everything, the end of a connect included, happens inside Tick.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/http/TcpSocket.h"
#include "net/socket/PackageHandlerClient.h"

namespace Tolva {

class NetClient {
public:
    // What OnConnect is told.
    enum ConnectResult { ConnectSucceeded = 0, ConnectGaveUp = 1, ConnectRefused = 2 };
    // What OnDisconnect is told.
    enum CloseCode {
        NET_ERROR_UNKNOW_PROTOCOL = 2,  // Kept for peers that speak of it; nothing closes with it.
        NET_ERROR_SEND_EXCEPTION = 1000,
        NET_ERROR_ILLEGAL_PACKAGE = 1001,
        NET_ERROR_ZERO_BYTE = 1002,
        NET_ERROR_PACKAGE_TIMEOUT = 1003,  // Likewise.
        NET_ERROR_FAIL_TO_CONNECT = 1004,
        NET_ERROR_ON_DESTROY = 1005,
    };
    using ConnectEventHandler = std::function<void(int result, const std::string& reason)>;

    NetClient();
    NetClient(const NetClient&) = delete;

    void Init(const std::string& serverIP, int port) { address = IpEndPoint::Parse(serverIP, port); }
    void Connect();
    // Dropped unless the client is running and connected.
    void SendMessage(JsonMsgPacket message);
    void Tick(float elapsed);
    void ProceeMessage() { packageHandler.Distribute(); }

    void CloseConnection(int errCode, const std::string& reason);
    void Shutdown(const std::string& reason) { CloseConnection(NET_ERROR_ON_DESTROY, reason); }
    // Forgets what is to be sent, the failed attempts and every handler, the client's own too. The socket stays.
    void Reset();

    bool KeepConnect() const { return !connecting && address && Connected(); }
    bool Connected() const { return clientSocket && clientSocket->IsConnected(); }
    bool IsRunning() const { return running; }

    // Append to these: the first of each is the client's own.
    std::vector<ConnectEventHandler> OnConnect;
    std::vector<ConnectEventHandler> OnDisconnect;
    PackageHandlerClient packageHandler{*this};

private:
    void DoConnect();
    void PollConnect(float elapsed);
    void RaiseConnected(int result, const std::string& reason);
    void RaiseDisonnected(int result, const std::string& reason);
    void NetClient_OnConnect(int result, const std::string& reason);
    void NetClient_OnDisconnect(int code);
    void ProcessRecv();
    void ProcessSend();

    std::optional<IpEndPoint> address;
    std::unique_ptr<TcpSocket> clientSocket;
    std::vector<char> receiveBuffer;
    std::string sendBuffer;  // What is still to go of the first packet in the queue, once that is staged.
    std::deque<JsonMsgPacket> sendQueue;
    bool running = false;
    bool canRetry = true;
    bool connecting = false;
    int retryTimes = 0;  // Failed attempts since the last Reset.
    float _time = 0;     // Seconds spent in the current connect.
};

namespace Global {

// While it holds a client, that one is ticked every frame and shut down when the game quits.
extern std::unique_ptr<NetClient> tcpClient;

}  // namespace Global
}  // namespace Tolva
