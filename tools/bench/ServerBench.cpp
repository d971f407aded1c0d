// The local server beside slow and costly clients: how long an ordinary command takes while clients send their requests
// a byte a second, hold sockets open without a word, send a body that is costly to read, or have passwords hashed;
// and how soon a trickling client is cut off. Every client is on loopback, and each load is bounded in count and time.
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <sys/resource.h>

#include "app/GameOptions.h"
#include "engine/base/Faults.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "net/records/CommandId.h"
#include "server/LocalServer.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Modes.h"
#include "tools/driver/LoopbackClient.h"

namespace Tolva::BenchModes {
namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr double BudgetMs = 200;  // A tenth of what the game waits for an answer.
constexpr std::chrono::seconds CutOffBudget(5);
constexpr int CommandsPerLoad = 10;
constexpr double BodyWaitMs = 30'000;
constexpr const char* Password = "Lantern42";

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

using Clients = std::vector<std::unique_ptr<LoopbackClient>>;

// Spells the request out as text so that a LoopbackClient can send it in pieces. Content-Length is
// the body's size in bytes: 2 for "{}", 0 when no body is given.
std::string Request(std::string_view method, const std::string& target, const std::string& body = "") {
    return fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", method, target, body.size(),
                       body);
}

// A server on a folder of its own, with one registered player to send commands as. server_ stands
// before client_ because the client is made from the server's address, and so the server is also
// destroyed after it.
class Bench {
public:
    explicit Bench(const TemporaryFolder& data)
        : server_(ServerSettings{.dataFolder = data.Path(), .packageFolder = PackageFolder()}), client_(server_.Url()) {
        // A command without an answer for five seconds fails the Require in SlowestCommand instead
        // of holding up the run.
        client_.set_read_timeout(5);
        const auto registered = client_.Get("/register?account=&zoneId=EN&deviceInfo=bench");
        Require(registered && registered->status == 200, "the server did not register a player");
        account_ = Json::Parse(registered->body)["account"].AsString();
    }

    int Port() const { return server_.Port(); }
    const std::string& Account() const { return account_; }

    // The load lasts as long as the caller keeps the list. One failed connection throws, so no
    // load is measured with fewer clients than asked for.
    Clients Connect(int count) const {
        Clients clients;
        for (int i = 0; i < count; ++i) {
            clients.push_back(std::make_unique<LoopbackClient>(Port()));
            Require(clients.back()->Connected(), "cannot connect to the server");
        }
        return clients;
    }

    // The slowest of a few ordinary commands, one after another, in milliseconds.
    double SlowestCommand() {
        double slowest = 0;
        for (int i = 0; i < CommandsPerLoad; ++i) {
            // The command id's bytes, six zero bytes, then the JSON text, put together before the
            // clock starts so that only the exchange is timed.
            const std::string packet = intToBytes(CommandId::PlayerLogin) + std::string(6, '\0') +
                                       Json::Object({{"accoundStr", account_}}).ToString();
            const SteadyClock::time_point start = SteadyClock::now();
            const auto answer = client_.Post("/guild", packet, "application/octet-stream");
            Require(answer && answer->status == 200, "a command was not answered");
            slowest = std::max(slowest, MillisecondsSince(start));
        }
        return slowest;
    }

    std::string Get(const std::string& target) {
        const auto answer = client_.Get(target);
        return answer ? answer->body : "";
    }

private:
    LocalServer server_;
    httplib::Client client_;
    std::string account_;
};

// Sends each client the next byte of `request` once a second, until `until`; gives the seconds after which the last
// of them was cut off, or nothing when one was still open.
std::optional<double> Trickle(const Clients& clients, const std::string& request, SteadyClock::time_point until) {
    const SteadyClock::time_point start = SteadyClock::now();
    std::vector<bool> ended(clients.size());
    double last = 0;
    // sent is both the index of the next byte and the second it is due: byte 0 goes at once, byte
    // 7 after 7 s. The 20 ms sleep keeps the time of a cut-off close without spinning.
    for (size_t sent = 0; SteadyClock::now() < until; std::this_thread::sleep_for(20ms)) {
        const bool next = sent < request.size() && SteadyClock::now() - start >= static_cast<int>(sent) * 1s;
        for (size_t i = 0; i < clients.size(); ++i) {
            if (ended[i]) continue;
            if (clients[i]->Ended()) {
                ended[i] = true;
                // Overwritten by each later end, so ends at 3.0 s and 3.4 s give 3.4.
                last = MillisecondsSince(start) / 1000;
            } else if (next) {
                clients[i]->Send(request.substr(sent, 1));
            }
        }
        sent += next;
        if (std::ranges::all_of(ended, [](bool done) { return done; })) return last;
    }
    return std::nullopt;
}

// Raises the soft limit as far as the hard one allows and never lowers it: for 1920, a soft 1024
// under a hard 4096 becomes 1920, while a hard limit of 1000 makes it throw.
void AllowDescriptors(rlim_t count) {
    rlimit limit{};
    Require(::getrlimit(RLIMIT_NOFILE, &limit) == 0, "no limit of descriptors to read");
    limit.rlim_cur = std::max(limit.rlim_cur, std::min(limit.rlim_max, count));
    ::setrlimit(RLIMIT_NOFILE, &limit);
    Require(limit.rlim_cur >= count, "the process may not open {} descriptors", count);
}

}  // namespace

int Server(const ServerOptions& options) {
    // The server runs in this process, so each connection takes two descriptors: with the
    // defaults, 2 * (800 + 32) + 256 = 1920.
    AllowDescriptors(2 * static_cast<rlim_t>(options.idle + options.trickling) + 256);
    Verdict verdict;
    // Declared before the bench, so that the folder outlasts the server that uses it.
    const TemporaryFolder data;
    Bench bench(data);
    const auto check = [&](double slowest, const std::string& beside) {
        verdict.Check(slowest < BudgetMs, fmt::format("a command beside {}: {:.1f} ms at most of {} (budget {} ms)",
                                                      beside, slowest, CommandsPerLoad, BudgetMs));
    };
    check(bench.SlowestCommand(), "nothing");

    {
        // Each load has a block of its own, so its clients are gone before the next is measured.
        const Clients trickling = bench.Connect(options.trickling);
        const std::string request = Request("POST", "/guild", intToBytes(CommandId::PlayerLogin) + "{}");
        std::optional<double> cutOff;
        // Ten seconds let out only about ten bytes, "POST /guil", so no request is completed and
        // an end has to come from the server. The thread is declared after what it refers to, and
        // a jthread joins when destroyed, so a throw below leaves it nothing dangling.
        std::jthread sender([&] { cutOff = Trickle(trickling, request, SteadyClock::now() + 2 * CutOffBudget); });
        std::this_thread::sleep_for(1500ms);
        check(bench.SlowestCommand(), fmt::format("{} clients sending a byte a second", options.trickling));
        // cutOff is written by the thread and may be read only after this.
        sender.join();
        verdict.Check(cutOff && *cutOff < static_cast<double>(CutOffBudget.count()),
                      cutOff ? fmt::format("the trickling clients cut off after {:.2f} s (budget {} s)", *cutOff,
                                           CutOffBudget.count())
                             : "a trickling client was never cut off");
    }
    {
        const Clients idle = bench.Connect(options.idle);
        std::this_thread::sleep_for(200ms);
        check(bench.SlowestCommand(), fmt::format("{} idle sockets", options.idle));
    }
    {
        std::string keys;
        // Each key brings its own comma and "end" closes the list: two keys give
        // {"k0":0,"k1":0,"end":0}.
        for (int i = 0; i < options.keys; ++i) keys += fmt::format(R"("k{}":0,)", i);
        const std::string body = fmt::format(
            R"({{"table":"OfficialMatchRoleTabel","key":"{}","document":{{{}"end":0}}}})", bench.Account(), keys);
        const Clients costly = bench.Connect(1);
        const SteadyClock::time_point start = SteadyClock::now();
        costly.front()->Send(Request("POST", "/cloud/save", body));
        std::this_thread::sleep_for(100ms);
        check(bench.SlowestCommand(), fmt::format("a body of {} keys ({} KB)", options.keys, body.size() / 1024));
        // How long the body itself took, for the record: the answer comes when it has been read.
        while (!costly.front()->Ended() && MillisecondsSince(start) < BodyWaitMs) std::this_thread::sleep_for(10ms);
        verdict.Note(fmt::format("the body itself answered after {:.0f} ms", MillisecondsSince(start)));
    }
    {
        const Json issued = Json::Parse(
            bench.Get(fmt::format("/get_inheritance_code?account={}&password={}", bench.Account(), Password)));
        // The same code and password for all clients, so each look-up has the password its code
        // was issued with.
        const std::string lookUp = Request("GET", fmt::format("/get_inheritance_info?inheritanceCode={}&password={}",
                                                              issued["inheritanceCode"].Text(), Password));
        // All connected before the first request goes out, so that the requests arrive close
        // together.
        const Clients hashing = bench.Connect(options.hashes);
        for (const auto& client : hashing) client->Send(lookUp);
        std::this_thread::sleep_for(50ms);
        check(bench.SlowestCommand(), fmt::format("{} transfer passwords being checked", options.hashes));
    }
    return verdict.ExitCode();
}

}  // namespace Tolva::BenchModes
