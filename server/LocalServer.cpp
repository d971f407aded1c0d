#include "server/LocalServer.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <thread>

#include <httplib.h>
#include <poll.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "server/Doorway.h"
#include "server/Routes.h"

namespace Tolva {
namespace {

constexpr size_t MaxBodyBytes = 1 << 20;
// The connections wait for their requests in the doorway, so a worker only answers.
constexpr size_t WorkerThreads = 32;
constexpr int PatienceSeconds = 2;  // As long as the game waits for an answer.
// From the connection to the last byte of its request, however slowly the bytes come.
constexpr std::chrono::seconds RequestPatience(3);

constexpr int NotFound = 404;
constexpr int PayloadTooLarge = 413;
constexpr int InternalError = 500;

// The connection that this worker thread is serving.
thread_local int servedSocket = -1;

// A caller sends nothing after its one request, so the end of its stream, or a reset, means that it has given up
// waiting and closed the connection.
bool CallerWaits(int socket) {
    char next = 0;
    const ssize_t got = ::recv(socket, &next, 1, MSG_PEEK | MSG_DONTWAIT);
    return got > 0 || (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR));
}

WebRequest Translate(const httplib::Request& request, std::string body = "") {
    return {request.path,
            {request.params.begin(), request.params.end()},
            std::move(body),
            request.remote_addr,
            [socket = servedSocket] { return CallerWaits(socket); }};
}

// As HTTP writes a date: "Tue, 29 Dec 2026 01:15:23 GMT".
std::string HttpDate(DateTime now) {
    constexpr std::array<std::string_view, 7> Days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr std::array<std::string_view, 12> Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} GMT", Days.at(now.DayOfWeek()), now.Day(),
                       Months.at(now.Month() - 1), now.Year(), now.Hour(), now.Minute(), now.Second());
}

void Respond(httplib::Response& response, const std::optional<HostedFile>& file) {
    if (file) {
        response.set_content(file->bytes, file->contentType);
    } else {
        response.status = NotFound;
    }
}

// The library's accept loop gives every connection to the listener at once, on its own thread; the listener passes it
// on to the doorway.
class AtOnce : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

// A connection as the library reads and writes it: first what the doorway read, then the rest of the request, until
// the arrival's deadline and no longer.
class RequestStream : public httplib::Stream {
public:
    explicit RequestStream(Arrival& arrival)
        : socket_(arrival.socket), deadline_(arrival.deadline), buffer_(std::move(arrival.received)) {}

    bool is_readable() const override { return offset_ < buffer_.size() || Wait(POLLIN, UntilDeadline()); }
    bool is_writable() const override { return Wait(POLLOUT, PatienceSeconds * 1000); }

    ssize_t read(char* bytes, size_t count) override {
        if (offset_ == buffer_.size()) {
            if (!Wait(POLLIN, UntilDeadline())) return -1;
            buffer_.resize(ChunkBytes);
            const ssize_t got = Retried([&] { return ::recv(socket_, buffer_.data(), ChunkBytes, 0); });
            buffer_.resize(std::max<ssize_t>(got, 0));
            offset_ = 0;
            if (got <= 0) return got;
        }
        const size_t given = std::min(count, buffer_.size() - offset_);
        std::memcpy(bytes, buffer_.data() + offset_, given);
        offset_ += given;
        return static_cast<ssize_t>(given);
    }

    // What fits at once, so that a peer that reads nothing holds a worker for the patience and no longer.
    ssize_t write(const char* bytes, size_t count) override {
        for (;;) {
            if (!is_writable()) return -1;
            const ssize_t sent = Retried([&] { return ::send(socket_, bytes, count, MSG_NOSIGNAL | MSG_DONTWAIT); });
            if (sent >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return sent;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(::getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    static constexpr size_t ChunkBytes = 4096;

    template <class Call>
    static ssize_t Retried(const Call& call) {
        ssize_t result = 0;
        do {
            result = call();
        } while (result < 0 && errno == EINTR);
        return result;
    }

    int UntilDeadline() const {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
        return static_cast<int>(std::max<int64_t>(left.count(), 0));
    }

    bool Wait(short events, int milliseconds) const {
        pollfd entry{.fd = socket_, .events = events};
        return Retried([&] { return ::poll(&entry, 1, milliseconds); }) > 0;
    }

    template <class Lookup>
    void Address(Lookup lookup, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (lookup(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        port = ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                                   : reinterpret_cast<const sockaddr_in&>(address).sin_port);
        std::array<char, NI_MAXHOST> host{};
        if (::getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(), nullptr, 0,
                          NI_NUMERICHOST) == 0) {
            ip = host.data();
        }
    }

    int socket_;
    Deadline deadline_;
    std::string buffer_;
    size_t offset_ = 0;
};

}  // namespace

class LocalServer::Listener : httplib::Server {
public:
    explicit Listener(const ServerSettings& settings) : routes_(settings), host_(settings.host) {
        Configure();
        AddRoutes();
        Bind(settings);
        thread_ = std::jthread([this] { listen_after_bind(); });
        // A server that is not yet running would miss its stop.
        while (!is_running()) std::this_thread::yield();
    }
    ~Listener() override { stop(); }

    int Port() const { return port_; }
    const std::string& Host() const { return host_; }

private:
    void Configure() {
        // Reads and writes are timed by RequestStream, not by the library.
        new_task_queue = [] { return new AtOnce; };
        set_tcp_nodelay(true);
        // The library's default lets a second server share the port unnoticed.
        set_socket_options([](int socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        // The game takes the server's clock from this header, following the same clock as the answers.
        set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
            response.set_header("Date", HttpDate(Clock::UtcNow()));
        });
        set_exception_handler([](const httplib::Request& request, httplib::Response& response, std::exception_ptr) {
            Log::Warning("server: failed to answer " + request.path);
            response.status = InternalError;
        });
    }

    void AddRoutes() {
        Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Respond(response, routes_.Get(Translate(request)));
        });
        // Read by hand, since the library's own limit lets chunked and compressed bodies through.
        Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                          const httplib::ContentReader& read) {
            std::string body;
            const bool whole =
                read([&](const char* bytes, size_t count) { return body.append(bytes, count).size() <= MaxBodyBytes; });
            if (whole)
                Respond(response, routes_.Post(Translate(request, std::move(body))));
            else if (body.size() > MaxBodyBytes)
                response.status = PayloadTooLarge;
        });
        set_payload_max_length(MaxBodyBytes);
    }

    void Bind(const ServerSettings& settings) {
        if (settings.port != 0 && bind_to_port(host_, settings.port)) {
            port_ = settings.port;
        } else if (settings.port == 0 || settings.anyPortIfTaken) {
            port_ = bind_to_any_port(host_);
        }
        Require(port_ > 0, "cannot listen on {}:{}; is another server running there?", host_, settings.port);
        // The library queues only five connections, fewer than one burst of saves opens.
        ::listen(svr_sock_, SOMAXCONN);
    }

    // Where the library's accept loop hands each new connection.
    bool process_and_close_socket(socket_t socket) override {
        doorway_.Admit(socket);
        return true;
    }

    // One request a connection, so that no idle connection lingers on a worker.
    void Serve(Arrival& arrival) {
        const int socket = arrival.socket;
        servedSocket = socket;
        const auto close = [socket] {
            ::shutdown(socket, SHUT_RDWR);
            ::close(socket);
        };
        try {
            RequestStream stream(arrival);
            bool closed = false;
            process_request(stream, true, closed, nullptr);
        } catch (...) {
            close();
            throw;
        }
        close();
    }

    Routes routes_;
    std::string host_;
    int port_ = 0;
    Doorway doorway_{WorkerThreads, RequestPatience, [this](Arrival& arrival) { Serve(arrival); }};
    std::jthread thread_;
};

LocalServer::LocalServer(ServerSettings settings) : listener_(std::make_unique<Listener>(settings)) {}

LocalServer::~LocalServer() = default;

int LocalServer::Port() const {
    return listener_->Port();
}

std::string LocalServer::Url() const {
    return fmt::format("http://{}:{}", listener_->Host(), Port());
}

}  // namespace Tolva
