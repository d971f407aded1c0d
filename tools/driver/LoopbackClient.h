// One connection to a server on this machine that speaks raw bytes, for measuring the local server beside clients
// that trickle, idle or flood: open until it is destroyed or the server closes it.
#pragma once

#include <string>
#include <string_view>

namespace Tolva {

class LoopbackClient {
public:
    explicit LoopbackClient(int port);
    ~LoopbackClient();
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    bool Connected() const { return connected_; }
    // Sends all of it, unless the server has closed the connection.
    void Send(std::string_view bytes) const;
    // Whether the server has closed the connection; whatever it answered before is kept in Answer().
    bool Ended();
    const std::string& Answer() const { return answer_; }

private:
    int socket_;
    bool connected_ = false;
    std::string answer_;
};

}  // namespace Tolva
