#include "server/LocalServer.h"

#include <array>
#include <thread>

#include <httplib.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "server/Routes.h"

namespace Tolva {
namespace {

constexpr size_t MaxBodyBytes = 1 << 20;
constexpr size_t WorkerThreads = 4;
constexpr int PatienceSeconds = 2;  // As long as the game waits for an answer.

constexpr int NotFound = 404;
constexpr int PayloadTooLarge = 413;
constexpr int InternalError = 500;

WebRequest Translate(const httplib::Request& request, std::string body = "") {
    return {request.path, {request.params.begin(), request.params.end()}, std::move(body), request.remote_addr};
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
        new_task_queue = [] { return new httplib::ThreadPool(WorkerThreads); };
        // An idle connection would hold a worker, and hold up the stop.
        set_keep_alive_max_count(1);
        set_keep_alive_timeout(PatienceSeconds);
        set_read_timeout(PatienceSeconds);
        set_write_timeout(PatienceSeconds);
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

    Routes routes_;
    std::string host_;
    int port_ = 0;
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
