/*
 * Holds open connections until their request heads are in, with one watcher thread polling them
 * all and a fixed set of workers serving them. Admit queues a socket and wakes the watcher through
 * a pipe; Watch adopts it, ReadMore collects its bytes, and a finished head goes through a second
 * queue to Work. The mutex guards both queues and the stop flag. A socket belongs to one holder at
 * a time, and whoever holds it must close it or pass it on.
 */
#include "server/Doorway.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Faults.h"
#include "engine/base/Log.h"

namespace Tolva {
namespace {

// A head longer than this goes to a worker unfinished, and is read on there, against the same deadline.
constexpr size_t HeadLimit = size_t{16} * 1024;
constexpr std::string_view HeadEnd = "\r\n\r\n";
// Descriptors kept free of waiting connections, for the store and the answers.
constexpr size_t SpareDescriptors = 64;

size_t CapacityForDescriptors() {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    return std::max<size_t>(SpareDescriptors, limit.rlim_cur / 2);
}

}  // namespace

Doorway::Doorway(size_t workers, std::chrono::milliseconds patience, std::function<void(Arrival&)> serve)
    : patience_(patience), capacity_(CapacityForDescriptors()), serve_(std::move(serve)) {
    // Non-blocking at both ends: the watcher drains the pipe until a read fails, and a writer
    // facing a full pipe moves on, since a full pipe wakes the watcher anyway.
    Require(::pipe2(wake_, O_NONBLOCK | O_CLOEXEC) == 0, "the server cannot make a pipe");
    watcher_ = std::jthread([this] { Watch(); });
    for (size_t i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
}

Doorway::~Doorway() {
    {
        // Set under the lock, or a worker that has just tested the flag but is not yet asleep
        // would miss the notification and never be joined.
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    (void)!::write(wake_[1], "", 1);
    watcher_.join();
    for (std::jthread& worker : workers_) worker.join();
    for (const Arrival& arrival : heads_) ::close(arrival.socket);
    for (const auto& [socket, deadline] : admitted_) ::close(socket);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void Doorway::Admit(int socket) {
    {
        const std::scoped_lock lock(mutex_);
        admitted_.emplace_back(socket, std::chrono::steady_clock::now() + patience_);
    }
    (void)!::write(wake_[1], "", 1);
}

void Doorway::Watch() {
    std::deque<Arrival> waiting;  // In the order they came, which is the order of their deadlines.
    std::vector<pollfd> watched;
    for (;;) {
        {
            const std::scoped_lock lock(mutex_);
            if (stopping_) break;
            for (const auto& [socket, deadline] : admitted_)
                waiting.push_back({.socket = socket, .deadline = deadline});
            admitted_.clear();
        }
        const Deadline now = std::chrono::steady_clock::now();
        // Every connection gets the same patience, so the front is both the oldest and the first
        // to expire.
        while (!waiting.empty() && (waiting.size() > capacity_ || waiting.front().deadline <= now)) {
            ::close(waiting.front().socket);
            waiting.pop_front();
        }

        watched.assign(1, {.fd = wake_[0], .events = POLLIN});
        for (const Arrival& arrival : waiting) watched.push_back({.fd = arrival.socket, .events = POLLIN});
        // Rounded up: with 0.4 ms left, a wait of 0 would spin until the deadline, while 1 ms
        // wakes just past it. With nothing waiting, -1 sleeps until the pipe is written.
        const auto untilFirst = waiting.empty()
                                    ? std::chrono::milliseconds(-1)
                                    : std::chrono::ceil<std::chrono::milliseconds>(waiting.front().deadline - now);
        if (::poll(watched.data(), watched.size(), static_cast<int>(untilFirst.count())) <= 0) continue;

        char drained[64];
        // Drained before the next turn takes the admitted sockets. Admit queues before it writes,
        // so a socket whose byte is swallowed here is already in the queue.
        while (::read(wake_[0], drained, sizeof drained) > 0) {
        }
        std::deque<Arrival> still;
        for (size_t i = 0; i < waiting.size(); ++i) {
            if (watched[i + 1].revents == 0 || ReadMore(waiting[i])) still.push_back(std::move(waiting[i]));
        }
        waiting = std::move(still);
    }
    for (const Arrival& arrival : waiting) ::close(arrival.socket);
}

bool Doorway::ReadMore(Arrival& arrival) {
    const size_t before = arrival.received.size();
    arrival.received.resize(HeadLimit);
    // There is room for at least one byte, since a full buffer has already gone to a worker. A
    // result of 0 therefore means that the peer has ended its stream.
    const ssize_t got = ::recv(arrival.socket, arrival.received.data() + before, HeadLimit - before, MSG_DONTWAIT);
    arrival.received.resize(before + std::max<ssize_t>(got, 0));
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
    if (got <= 0) {
        ::close(arrival.socket);
        return false;
    }
    // Only the new bytes, and the three before them, can complete the end of the head.
    const size_t from = before < HeadEnd.size() ? 0 : before - (HeadEnd.size() - 1);
    if (arrival.received.find(HeadEnd, from) == std::string::npos && arrival.received.size() < HeadLimit) return true;
    {
        const std::scoped_lock lock(mutex_);
        heads_.push_back(std::move(arrival));
    }
    ready_.notify_one();
    return false;
}

void Doorway::Work() {
    for (;;) {
        Arrival arrival;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [&] { return stopping_ || !heads_.empty(); });
            // Stopping wins over queued heads; the destructor closes those unserved.
            if (stopping_) return;
            arrival = std::move(heads_.front());
            heads_.pop_front();
        }
        try {
            serve_(arrival);
        } catch (const std::exception& failure) {
            Log::Warning(std::string("server: a connection failed: ") + failure.what());
        }
    }
}

}  // namespace Tolva
