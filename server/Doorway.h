// Where the server's connections wait for their requests. One thread reads the heads of all of them, so a connection
// that is idle or sends its head a byte at a time holds no worker; a connection goes to one of the workers once its
// head is in, and is closed when its whole request has not come in by its deadline.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Tolva {

using Deadline = std::chrono::steady_clock::time_point;

// A connection and what has been read of its request so far.
struct Arrival {
    int socket = -1;
    std::string received;  // The head of the request, and perhaps the start of its body.
    Deadline deadline;     // By which the whole request must have been read.
};

class Doorway {
public:
    // `serve` runs on a worker, and answers and closes the arrival's socket whatever happens.
    Doorway(size_t workers, std::chrono::milliseconds patience, std::function<void(Arrival&)> serve);
    // Closes the connections that wait, and waits for those being served.
    ~Doorway();
    Doorway(const Doorway&) = delete;

    // Takes a connection just accepted; its deadline starts now.
    void Admit(int socket);

private:
    void Watch();
    // Reads what has come; false once the connection has left the waiting room, to a worker or closed.
    bool ReadMore(Arrival& arrival);
    void Work();

    const std::chrono::milliseconds patience_;
    const size_t capacity_;  // Connections waiting at once; beyond it the one that has waited longest is closed.
    const std::function<void(Arrival&)> serve_;
    int wake_[2] = {-1, -1};  // A pipe that wakes the watcher.

    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<std::pair<int, Deadline>> admitted_;  // Not yet seen by the watcher.
    std::deque<Arrival> heads_;                       // Whole heads, for the workers.
    bool stopping_ = false;

    std::jthread watcher_;
    std::vector<std::jthread> workers_;
};

}  // namespace Tolva
