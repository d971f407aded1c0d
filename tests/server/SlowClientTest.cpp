#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/base/Files.h"
#include "net/records/CommandId.h"
#include "tests/server/GameServerCaller.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/CleanRunTest.h"
#include "tools/driver/LoopbackClient.h"

namespace Tolva {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr const char* Password = "Lantern42";
// An ordinary command answered later than this was held up by the others. The game waits 2 s.
constexpr auto Promptly = 500ms;
// The server gives a request 3 s from its connection; this leaves room for a busy machine.
constexpr auto CutOffWithin = 6s;

std::string PostRequest(const std::string& path, const std::string& body) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", path, body.size(), body);
}

std::string GetRequest(const std::string& target) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", target);
}

class SlowClientTest : public CleanRunTest {
protected:
    SlowClientTest() : server(data.Path()), player(server.Url()) { player.Register("Mira", 30); }

    int Port() const { return std::stoi(server.Url().substr(server.Url().rfind(':') + 1)); }
    std::vector<std::unique_ptr<LoopbackClient>> Connect(int count) const {
        std::vector<std::unique_ptr<LoopbackClient>> clients;
        for (int i = 0; i < count; ++i) {
            clients.push_back(std::make_unique<LoopbackClient>(Port()));
            EXPECT_TRUE(clients.back()->Connected());
        }
        return clients;
    }
    // How long an ordinary command takes to be answered; fails the test when it is not.
    SteadyClock::duration TimeACommand() const {
        const SteadyClock::time_point start = SteadyClock::now();
        const Json answer = player.Command(CommandId::PlayerLogin);
        EXPECT_EQ(answer["state"], Json(0)) << answer.ToString();
        return SteadyClock::now() - start;
    }

    TemporaryFolder data;
    ServerProcess server;
    GameServerCaller player;
};

// The ServerProcess takes the test's limit of descriptors; each side of a connection needs one.
bool AllowDescriptors(rlim_t count) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
    if (limit.rlim_cur >= count) return true;
    limit.rlim_cur = std::min(limit.rlim_max, count);
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur >= count;
}

// All at once, so that the test takes one deadline's time.
TEST_F(SlowClientTest, SlowAndIdleClientsHoldUpNobodyAndAreCutOff) {
    struct Case {
        const char* name;
        int connections;
        std::string atOnce;    // Sent on connecting.
        std::string trickled;  // Then a byte a second.
    };
    const std::string command = intToBytes(CommandId::PlayerLogin) + std::string(6, '\0') + "{}";
    const std::string body(64, ' ');
    const std::string head = PostRequest("/guild", body).substr(0, PostRequest("/guild", body).size() - body.size());
    const std::vector<Case> cases{{"heads a byte a second", 6, "", PostRequest("/guild", command)},
                                  {"a body a byte a second", 6, head, body},
                                  {"idle sockets", 800, "", ""}};
    struct Slow {
        const Case& kind;
        std::unique_ptr<LoopbackClient> client;
        SteadyClock::duration endedAfter = SteadyClock::duration::max();
    };
    std::vector<Slow> clients;
    for (const Case& c : cases) {
        if (!AllowDescriptors(2 * clients.size() + 2 * c.connections + 256)) GTEST_SKIP() << "too few descriptors";
        for (auto& client : Connect(c.connections)) clients.push_back({c, std::move(client)});
    }
    for (const Slow& slow : clients) slow.client->Send(slow.kind.atOnce);

    const SteadyClock::time_point start = SteadyClock::now();
    std::jthread trickling([&] {
        for (size_t sent = 0; SteadyClock::now() - start < CutOffWithin + 1s; std::this_thread::sleep_for(50ms)) {
            const bool next = SteadyClock::now() - start >= static_cast<int>(sent) * 1s;
            size_t open = 0;
            for (Slow& slow : clients) {
                if (slow.endedAfter != SteadyClock::duration::max()) continue;
                if (slow.client->Ended()) {
                    slow.endedAfter = SteadyClock::now() - start;
                    continue;
                }
                ++open;
                if (next && sent < slow.kind.trickled.size()) slow.client->Send(slow.kind.trickled.substr(sent, 1));
            }
            sent += next;
            if (open == 0) return;
        }
    });
    // By now every one of them has sent something, or has had time to.
    std::this_thread::sleep_for(1500ms);
    EXPECT_LT(TimeACommand(), Promptly);
    trickling.join();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Slow& slow : clients) {
            if (&slow.kind != &c) continue;
            ASSERT_LT(slow.endedAfter, CutOffWithin) << "each connection is cut off";
            EXPECT_THAT(slow.client->Answer(), testing::Not(testing::StartsWith("HTTP/1.1 200"))) << "and not answered";
        }
    }
}

TEST_F(SlowClientTest, CostlyWorkOfOneRequestHoldsUpNobody) {
    std::string keys;
    for (int i = 0; i < 60'000; ++i) keys += fmt::format(R"("k{}":0,)", i);
    const std::string costly = fmt::format(
        R"({{"table":"OfficialMatchRoleTabel","key":"{}","document":{{{}"end":0}}}})", player.account, keys);
    ASSERT_LT(costly.size(), 1u << 20) << "under the limit of a body";

    // A new code's password is hashed in the same way, but each new code is also written to the store, so many at once
    // would wait for the disk rather than for the hash.
    struct Case {
        const char* name;
        int requests;
        std::function<std::string()> request;
    };
    for (const Case& c : std::vector<Case>{
             {"unlocking a transfer code", 28,
              [&] {
                  const Json issued = player.Get("/get_inheritance_code",
                                                 fmt::format("account={}&password={}", player.account, Password));
                  return GetRequest(fmt::format("/get_inheritance_info?inheritanceCode={}&password={}",
                                                issued["inheritanceCode"].Text(), Password));
              }},
             {"a body of 60,000 keys", 1, [&] { return PostRequest("/cloud/save", costly); }}}) {
        SCOPED_TRACE(c.name);
        const std::string request = c.request();
        const auto clients = Connect(c.requests);
        for (const auto& client : clients) client->Send(request);
        std::this_thread::sleep_for(100ms);
        EXPECT_LT(TimeACommand(), Promptly);
    }
}

}  // namespace
}  // namespace Tolva
