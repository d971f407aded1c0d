/*
 * Provides loopback peers that send HTTP bytes just as a test dictates, including broken, endless
 * or withheld answers. Listener and Connection own one socket each and close it when destroyed.
 * RawHttpPeer takes one connection at a time on its own thread and asks a reply function for the
 * answer, while StreamingPeer gives each connection a thread and writes until told to stop. The
 * destructors set a flag that these threads look at between short waits, and then join them.
 */
#include "tests/net/RawPeer.h"

#include <cerrno>
#include <chrono>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tolva {
namespace {

// Limits how long a wait for a connection, or for room to write, keeps a thread from looking at
// the stop flag again.
constexpr int PollStepMilliseconds = 20;

// False after a timeout and also when poll fails. A closed or broken connection counts as ready,
// and the read or write that follows then shows its state.
bool WaitFor(int descriptor, short events, int milliseconds) {
    pollfd entry{descriptor, events, 0};
    return ::poll(&entry, 1, milliseconds) > 0;
}

// Header names ignore case, so the search runs on a lowered copy of the same length, whose
// positions fit the original. "Content-Length: 12" gives 12, as stoul skips the space and stops at
// the line end. Without the header the result is 0, and the request ends with its head.
size_t ContentLength(const std::string& head) {
    constexpr std::string_view Name = "content-length:";
    std::string lower;
    for (const char letter : head) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const size_t at = lower.find(Name);
    return at == std::string::npos ? 0 : std::stoul(head.substr(at + Name.size()));
}

}  // namespace

Listener::Listener(int backlog) {
    descriptor_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free one, so tests do not compete for a fixed number;
    // getsockname then tells which it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (descriptor_ < 0 || ::bind(descriptor_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(descriptor_, backlog) != 0 ||
        ::getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("a test listener could not be opened");
    }
    port_ = ntohs(address.sin_port);
}

Listener::~Listener() {
    ::close(descriptor_);
}

int Listener::Accept(int milliseconds) const {
    if (!WaitFor(descriptor_, POLLIN, milliseconds)) return -1;
    return ::accept(descriptor_, nullptr, nullptr);
}

Connection::~Connection() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

// A write may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a closed
// connection into an error, where SIGPIPE would end the whole test program. The rest is then
// dropped quietly, as a client may well hang up early.
void Connection::Send(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(sent);
    }
}

// An empty result stands for a timeout, a close and a failure alike.
std::string Connection::Receive(size_t count, int milliseconds) const {
    std::string bytes(count, '\0');
    if (!WaitFor(descriptor_, POLLIN, milliseconds)) return "";
    const ssize_t got = ::recv(descriptor_, bytes.data(), count, 0);
    bytes.resize(got > 0 ? got : 0);
    return bytes;
}

// Sends what fits at the moment. 0 means that there is no room yet and the caller may try again,
// -1 that the connection has failed. MSG_DONTWAIT keeps a client that does not read from blocking
// the thread.
ssize_t Connection::SendSome(std::string_view bytes, int milliseconds) const {
    if (!WaitFor(descriptor_, POLLOUT, milliseconds)) return 0;
    const ssize_t sent = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent >= 0) return sent;
    return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
}

std::string Connection::ReceiveHttpRequest(int milliseconds) const {
    std::string request;
    size_t headEnd = std::string::npos;
    // The request is whole at the head, its four closing bytes and the announced body: a head of
    // 60 bytes with a length of 4 makes 68. If the client goes quiet or closes before that, the
    // part received so far is returned.
    while (headEnd == std::string::npos || request.size() < headEnd + 4 + ContentLength(request.substr(0, headEnd))) {
        const std::string more = Receive(64 * 1024, milliseconds);
        if (more.empty()) return request;
        request += more;
        headEnd = request.find("\r\n\r\n");
    }
    return request;
}

// The thread may enter Serve before this constructor has returned, so the members that Serve uses
// have to be declared ahead of thread_.
RawHttpPeer::RawHttpPeer(Reply reply) : reply_(std::move(reply)), thread_([this] { Serve(); }) {}

RawHttpPeer::~RawHttpPeer() {
    stopping_ = true;
    thread_.join();
}

void RawHttpPeer::Serve() {
    while (!stopping_) {
        const int accepted = listener_.Accept(PollStepMilliseconds);
        if (accepted < 0) continue;
        auto connection = std::make_unique<Connection>(accepted);
        const std::string request = connection->ReceiveHttpRequest();
        // Held while the reply runs and the answer is sent, so a test that calls Requests
        // meanwhile waits until this exchange is over.
        const std::scoped_lock lock(mutex_);
        requests_.push_back(request);
        // A held connection stays open for AnswerHeld. Otherwise it closes at the end of this
        // round, which is what ends a body that has no length.
        if (const std::string answer = reply_(request); answer.empty()) {
            held_.emplace_back(std::move(connection), request);
        } else {
            connection->Send(answer);
        }
    }
}

StreamingPeer::StreamingPeer(std::string start, std::string more, int pauseMilliseconds)
    : start_(std::move(start)), more_(std::move(more)), pauseMilliseconds_(pauseMilliseconds) {
    // Without a pause, many pieces go in one write, which is as fast as loopback goes.
    if (pauseMilliseconds_ == 0 && !more_.empty()) {
        const std::string piece = more_;
        while (more_.size() < (64 << 10)) more_ += piece;
    }
    // Started last, as the threads read start_ and more_ without a lock and the filling above has
    // to be finished.
    thread_ = std::jthread([this] { Serve(); });
}

StreamingPeer::~StreamingPeer() {
    stopping_ = true;
    thread_.join();
}

void StreamingPeer::Serve() {
    // A connection of its own thread each, so that one held open never keeps the next waiting.
    std::vector<std::jthread> connections;
    while (!stopping_) {
        const int accepted = listener_.Accept(PollStepMilliseconds);
        if (accepted >= 0) connections.emplace_back([this, accepted] { Stream(Connection(accepted)); });
    }
}

void StreamingPeer::Stream(const Connection& connection) {
    if (connection.ReceiveHttpRequest().empty()) return;
    ++requests_;
    // The bytes still to go of the piece under way: `start` first, then `more` each time round.
    std::string_view left = start_;
    while (!stopping_) {
        // With an empty `more` nothing follows the start: the connection is kept open in short
        // sleeps until the peer stops, which makes a client see an answer that hangs halfway.
        if (left.empty()) {
            const bool silent = more_.empty();
            if (silent || pauseMilliseconds_ > 0) {
                std::this_thread::sleep_for(
                    std::chrono::milliseconds(silent ? PollStepMilliseconds : pauseMilliseconds_));
            }
            if (silent) continue;
            left = more_;
        }
        const ssize_t sent = connection.SendSome(left, PollStepMilliseconds);
        if (sent < 0) return;
        left.remove_prefix(sent);
    }
}

std::vector<std::string> RawHttpPeer::Requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void RawHttpPeer::AnswerHeld(const Reply& reply) {
    const std::scoped_lock lock(mutex_);
    // The exchange empties held_, so a connection is answered once. They close after the loop, and
    // one whose reply is empty closes without an answer.
    for (const auto& [connection, request] : std::exchange(held_, {})) connection->Send(reply(request));
}

// Each extra header has to bring its own line end, as in "X-A: 1\r\n", because the one added after
// them forms the blank line. The length is written for every status, even those that normally have
// no body.
std::string RawHttpPeer::Response(int status, std::string_view body, std::string_view extraHeaders) {
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status, body.size(),
                       extraHeaders, body);
}

std::string RawHttpPeer::BodyOf(const std::string& request) {
    const size_t headEnd = request.find("\r\n\r\n");
    return headEnd == std::string::npos ? "" : request.substr(headEnd + 4);
}

}  // namespace Tolva
