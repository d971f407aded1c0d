// An IPv4 stream socket that never waits: connect, then poll it once a frame. Closed by its destructor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Tolva {

struct IpEndPoint {
    uint32_t address = 0;  // In network byte order.
    uint16_t port = 0;

    // Throws unless `dottedAddress` is like "127.0.0.1" and the port is one.
    static IpEndPoint Parse(const std::string& dottedAddress, int port);
};

class TcpSocket {
public:
    enum class State { Connecting, Connected, Refused, Failed };

    explicit TcpSocket(IpEndPoint peer);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Looks whether a connect under way has ended.
    State PollConnect();
    bool IsConnected() const { return state_ == State::Connected; }

    bool HasError() const;
    bool IsReadable() const;
    bool IsWritable() const;

    // Both give the count of bytes moved and throw when the connection fails; receiving 0 means the peer has closed.
    size_t Send(std::string_view bytes);
    size_t Receive(std::span<char> buffer);

private:
    bool Poll(short events) const;
    void EndConnect(int error);

    int descriptor_ = -1;
    State state_ = State::Connecting;
};

}  // namespace Tolva
