/*
 * Wraps a non-blocking IPv4 socket. The constructor starts the connect, and `PollConnect` moves
 * the state once from Connecting to its outcome. The readiness checks return at once and should
 * precede `Send` and `Receive`, which throw on failure.
 */
#include "engine/http/TcpSocket.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Faults.h"

namespace Tolva {
namespace {

// Any negative result throws, also the one for a call that would have to wait.
size_t Checked(ssize_t result, std::string_view operation) {
    if (result < 0) Fail("{}: {}", operation, std::strerror(errno));
    return static_cast<size_t>(result);
}

}  // namespace

IpEndPoint IpEndPoint::Parse(const std::string& dottedAddress, int port) {
    in_addr address{};
    Require(inet_pton(AF_INET, dottedAddress.c_str(), &address) == 1, "\"{}\" is no IPv4 address", dottedAddress);
    // Refuses 65536 or -1, which the cast below would wrap.
    Require(std::in_range<uint16_t>(port), "{} is no port", port);
    return {address.s_addr, static_cast<uint16_t>(port)};
}

TcpSocket::TcpSocket(IpEndPoint peer) : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    Checked(descriptor_, "socket");
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(peer.port), .sin_addr = {peer.address}};
    const int result = connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // EINPROGRESS is the normal case. Even an immediate success stays Connecting until
    // `PollConnect` sees it.
    if (result < 0 && errno != EINPROGRESS) EndConnect(errno);
}

TcpSocket::~TcpSocket() {
    close(descriptor_);
}

TcpSocket::State TcpSocket::PollConnect() {
    if (state_ == State::Connecting && Poll(POLLOUT | POLLERR | POLLHUP)) {
        int error = 0;
        socklen_t size = sizeof error;
        // Readiness shows only that the connect has ended; SO_ERROR tells how, with 0 for success.
        EndConnect(getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size) < 0 ? errno : error);
    }
    return state_;
}

void TcpSocket::EndConnect(int error) {
    state_ = error == 0 ? State::Connected : error == ECONNREFUSED ? State::Refused : State::Failed;
}

bool TcpSocket::HasError() const {
    return Poll(POLLERR);
}

bool TcpSocket::IsReadable() const {
    // A hang-up counts as readable, so that the caller goes on to receive the 0 that marks the
    // close.
    return Poll(POLLIN | POLLHUP);
}

bool TcpSocket::IsWritable() const {
    return Poll(POLLOUT);
}

bool TcpSocket::Poll(short events) const {
    pollfd watched{.fd = descriptor_, .events = events};
    // poll reports errors and hang-ups unasked; the mask keeps them from passing for the event
    // wanted.
    return poll(&watched, 1, 0) > 0 && (watched.revents & events) != 0;
}

size_t TcpSocket::Send(std::string_view bytes) {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE. Fewer bytes than
    // given may be taken.
    return Checked(send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL), "send");
}

size_t TcpSocket::Receive(std::span<char> buffer) {
    return Checked(recv(descriptor_, buffer.data(), buffer.size(), 0), "receive");
}

}  // namespace Tolva
