/*
 * Connects over loopback, writes with blocking sends and collects replies without waiting. A
 * failed connection shows in Connected() instead of throwing, and answers accumulate only when
 * Ended is called.
 */
#include "tools/driver/LoopbackClient.h"

#include <cerrno>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tolva {

LoopbackClient::LoopbackClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    connected_ = socket_ >= 0 && ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

LoopbackClient::~LoopbackClient() {
    if (socket_ >= 0) ::close(socket_);
}

void LoopbackClient::Send(std::string_view bytes) const {
    while (!bytes.empty()) {
        // May take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a closed connection
        // an error here instead of a SIGPIPE, which would by default end the process.
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
}

bool LoopbackClient::Ended() {
    pollfd entry{.fd = socket_, .events = POLLIN};
    if (::poll(&entry, 1, 0) <= 0) return false;
    char bytes[4096];
    for (;;) {
        const ssize_t got = ::recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT);
        // Zero is an orderly close; EAGAIN means only that nothing more has arrived yet.
        if (got <= 0) return got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        answer_.append(bytes, static_cast<size_t>(got));
    }
}

}  // namespace Tolva
