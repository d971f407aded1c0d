/*
 * Saves and loads a player's document through the cloud table against a real local server with a
 * temporary data folder. The table answers through callbacks, so the fixture's helpers run the
 * loop until the answer is in and return it as a plain value. An empty error text means success,
 * and a missing document without an error means that nothing was saved yet.
 */
#include <gmock/gmock.h>

#include "app/GameOptions.h"
#include "core/Global.h"
#include "net/HttpCloudTable.h"
#include "server/LocalServer.h"
#include "tests/net/NetTest.h"
#include "tests/server/GameServerCaller.h"

namespace Tolva {
namespace {

class CloudTableTest : public NetTest {
protected:
    CloudTableTest() : server({.dataFolder = store.Path(), .packageFolder = PackageFolder()}), caller(server.Url()) {
        Global::GateUrl = server.Url();
        caller.Register("Mira", 5);
    }

    // No value means that no answer came in time, while an empty text means that the save
    // succeeded.
    std::optional<std::string> Save(const std::string& key, const std::string& document) {
        std::optional<std::string> error;
        table.Save(key, document, [&](const std::string& e) { error = e; });
        EXPECT_TRUE(RunUntil([&] { return error.has_value(); }));
        return error;
    }
    std::pair<std::optional<std::string>, std::string> Load(const std::string& key) {
        std::optional<std::pair<std::optional<std::string>, std::string>> answer;
        table.Load(key, [&](const std::optional<std::string>& document, const std::string& error) {
            answer.emplace(document, error);
        });
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer.value_or(std::pair{std::nullopt, "no answer"});
    }

    // The order of these members matters: the server needs the folder's path and the caller needs
    // the server's address, and members are constructed in the order they are declared.
    TemporaryFolder store;
    LocalServer server;
    GameServerCaller caller;
    HttpCloudTable table;
};

TEST_F(CloudTableTest, SavedDocumentLoadsBackAndNoneIsNoError) {
    EXPECT_EQ(Load(caller.account), std::pair(std::optional<std::string>(), std::string()));
    const std::string document = R"({"accoundStr":")" + caller.account + R"(","Gold":12,"RoleName":"港"})";
    EXPECT_EQ(Save(caller.account, document), "");
    const auto [loaded, error] = Load(caller.account);
    EXPECT_EQ(error, "");
    ASSERT_TRUE(loaded);
    // Compared as parsed JSON, so a change in spacing or escapes doesn't count as a difference.
    EXPECT_EQ(Json::Parse(*loaded), Json::Parse(document));
}

TEST_F(CloudTableTest, RefusalsAndLostServersAreErrors) {
    EXPECT_NE(Save("unknown", R"({"accoundStr":"unknown"})"), "");
    EXPECT_NE(Save(caller.account, "[1]"), "") << "a document is an object";
    EXPECT_EQ(Load(caller.account).first, std::nullopt);

    // The account is still registered, so only the changed address can make this load fail.
    Global::GateUrl = "http://127.0.0.1:9";
    const auto [document, error] = Load(caller.account);
    EXPECT_FALSE(document);
    EXPECT_NE(error, "");
}

}  // namespace
}  // namespace Tolva
