/*
 * Starts real server processes on temporary data folders and checks which port they take and which
 * players they know. A GameServerCaller built from a process's Url() plays the client, so it is of
 * use only while that process lives.
 */
#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "tests/net/RawPeer.h"
#include "tests/server/GameServerCaller.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {
namespace {

class StartUpTest : public CleanRunTest {
protected:
    TemporaryFolder data, otherData;
};

TEST_F(StartUpTest, TakenPortIsAnErrorUnlessAnyPortWillDo) {
    // Holds its port until the test ends, so both starts below find it taken.
    const Listener taken;
    const std::string port = std::to_string(taken.Port());
    EXPECT_THROW(ServerProcess(data.Path(), {"--port", port}), std::runtime_error);

    const ServerProcess server(data.Path(), {"--port", port, "--any-port"});
    EXPECT_THAT(server.Url(), testing::StartsWith("http://127.0.0.1:"));
    EXPECT_NE(server.Url(), "http://127.0.0.1:" + port);
    GameServerCaller player(server.Url());
    player.Register("Mira", 1);
    EXPECT_NE(player.userId, 0);
}

TEST_F(StartUpTest, EachStoreKeepsItsOwnPlayers) {
    // Declared outside the block because it must outlive the first server, which has to end before
    // another opens the same folder.
    std::string account;
    {
        const ServerProcess first(data.Path());
        GameServerCaller player(first.Url());
        player.Register("Mira", 1);
        account = player.account;
    }
    const ServerProcess other(otherData.Path());
    // State 5 is the answer for an account that this store does not hold.
    EXPECT_EQ(GameServerCaller(other.Url()).Get("/register", "account=" + account + "&zoneId=EN")["state"].AsInt(), 5);
    const ServerProcess again(data.Path());
    EXPECT_EQ(GameServerCaller(again.Url()).Get("/register", "account=" + account + "&zoneId=EN")["account"].AsString(),
              account);
}

}  // namespace
}  // namespace Tolva
