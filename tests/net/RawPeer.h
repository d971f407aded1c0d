// Loopback peers that speak bytes, not protocols, so that tests see exactly what the game sends.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace Tolva {

// A listening socket on 127.0.0.1 and a free port.
class Listener {
public:
    explicit Listener(int backlog = 16);
    ~Listener();
    Listener(const Listener&) = delete;

    int Port() const { return port_; }
    // -1 when nobody connects within the time.
    int Accept(int milliseconds = 2000) const;

private:
    int descriptor_ = -1;
    int port_ = 0;
};

// One accepted connection, read and written with waits.
class Connection {
public:
    explicit Connection(int descriptor) : descriptor_(descriptor) {}
    ~Connection();
    Connection(const Connection&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }
    void Send(std::string_view bytes) const;
    // What arrives within the time, at most `count` bytes; empty when the peer closed or nothing came.
    std::string Receive(size_t count, int milliseconds = 2000) const;
    // Reads one HTTP request, head and body; empty when none came.
    std::string ReceiveHttpRequest(int milliseconds = 2000) const;
    // Sends what there is room for within the time, at most all of `bytes`; -1 once the peer has gone.
    ssize_t SendSome(std::string_view bytes, int milliseconds) const;

private:
    int descriptor_;
};

// Answers every HTTP request on its own thread with the bytes that `reply` gives; an empty reply says nothing and
// holds the connection until the peer is destroyed.
class RawHttpPeer {
public:
    using Reply = std::function<std::string(const std::string& request)>;

    explicit RawHttpPeer(Reply reply);
    ~RawHttpPeer();

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(listener_.Port()); }
    std::vector<std::string> Requests() const;
    // Answers each connection held so far with what `reply` gives for its request, and lets it go.
    void AnswerHeld(const Reply& reply);

    // A whole HTTP/1.1 response with that status and body.
    static std::string Response(int status, std::string_view body, std::string_view extraHeaders = "");
    // The body of a captured request.
    static std::string BodyOf(const std::string& request);

private:
    void Serve();

    Listener listener_;
    Reply reply_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::vector<std::pair<std::unique_ptr<Connection>, std::string>> held_;  // With the request each one holds.
    std::atomic<bool> stopping_ = false;
    std::jthread thread_;
};

// Answers every HTTP request with `start` and then with `more`, again and again, as fast as the client reads or
// with a pause between, until the client goes or the peer is destroyed. It never closes a connection itself.
class StreamingPeer {
public:
    StreamingPeer(std::string start, std::string more, int pauseMilliseconds = 0);
    ~StreamingPeer();

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(listener_.Port()); }
    int RequestCount() const { return requests_; }

private:
    void Serve();
    void Stream(const Connection& connection);

    Listener listener_;
    std::string start_;
    std::string more_;
    int pauseMilliseconds_;
    std::atomic<int> requests_ = 0;
    std::atomic<bool> stopping_ = false;
    std::jthread thread_;
};

}  // namespace Tolva
