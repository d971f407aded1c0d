// The running game's copies of the player on the game server: the cloud table, and what the server's verdict does.
#include "core/Global.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "engine/storage/Preferences.h"
#include "tests/server/GameServerCaller.h"
#include "tests/support/GameTest.h"

namespace Tolva {
namespace {

constexpr const char* Password = "Lantern42";

class RemoteCopiesTest : public GameTest {
protected:
    // Moves the current player to a new device, which then saves its copy: from then on the old account is gone.
    void TransferAway() {
        GameServerCaller old(Global::GateUrl);
        old.account = Player().accoundStr;
        old.userId = Player().UserID;
        const Json code =
            old.Get("/get_inheritance_code", fmt::format("account={}&password={}", old.account, Password));
        ASSERT_EQ(code["state"].AsInt(), 0) << code.ToString();
        const Json moved = old.Get(
            "/confirm_inheritance",
            fmt::format("inheritanceCode={}&password={}&deviceInfo=Android", code["inheritanceCode"].Text(), Password));
        ASSERT_EQ(moved["state"].AsInt(), 0) << moved.ToString();
        const std::string account = moved["newAccount"].AsString();
        const Json save = Json::Object({{"table", "OfficialMatchRoleTabel"},
                                        {"key", account},
                                        {"document", Json::Object({{"accoundStr", account}})}});
        ASSERT_EQ(old.Post("/cloud/save", save.ToString()).first, 200);
    }
};

TEST_F(RemoteCopiesTest, ASavingChangeReachesTheCloudTable) {
    Do("home 3");
    Player().Gold = 4321;
    StorageManager::SaveRoleData(true);
    Do("wait 1");
    GameServerCaller caller(Global::GateUrl);
    const Json key = Json::Object({{"table", "OfficialMatchRoleTabel"}, {"key", Player().accoundStr}});
    const auto [status, body] = caller.Post("/cloud/load", key.ToString());
    ASSERT_EQ(status, 200);
    const Json document = Json::Parse(body)["document"];
    EXPECT_EQ(document["Gold"].AsInt(), 4321);
    EXPECT_EQ(document["accoundStr"].AsString(), Player().accoundStr);
    EXPECT_FALSE(document.Find("GoodsList"));
}

TEST_F(RemoteCopiesTest, TheServersVerdictWipesTheDeviceAndStartsOverWithoutTheRecord) {
    Do("home 3");
    TransferAway();
    // Two verdicts arrive; the first acts and the second finds nothing left to act on.
    StorageManager::SaveRoleData(true);
    StorageManager::SaveRoleData(true);
    Do("until UserLogin");

    EXPECT_FALSE(HasPlayer());
    EXPECT_FALSE(Preferences::HasKey("AccountData"));
    EXPECT_EQ(Preferences::GetInt("HasDelAccount"), 1);
    EXPECT_FALSE(FindOpen("GameMainUI"));
    EXPECT_FALSE(FindOpen("ActivityMnager"));
}

}  // namespace
}  // namespace Tolva
