#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "net/records/CommandId.h"
#include "tests/server/GameServerCaller.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {
namespace {

constexpr int Refused = 1;
constexpr int AccountGone = 4;
constexpr const char* Password = "Lantern42";

class TransferTest : public CleanRunTest {
protected:
    TransferTest() : server(data.Path()), old(server.Url()) { old.Register("Mira", 30); }

    Json Issue() const {
        return old.Get("/get_inheritance_code", fmt::format("account={}&password={}", old.account, Password));
    }
    Json Ask(const std::string& route, const Json& code, const std::string& password) const {
        return old.Get(route, fmt::format("inheritanceCode={}&password={}&deviceInfo=Android", code.Text(), password));
    }
    std::pair<int, std::string> CloudSave(const std::string& account) const {
        const Json body = Json::Object({{"table", "OfficialMatchRoleTabel"},
                                        {"key", account},
                                        {"document", Json::Object({{"accoundStr", account}, {"Gold", 7}})}});
        return old.Post("/cloud/save", body.ToString());
    }

    TemporaryFolder data;
    ServerProcess server;
    GameServerCaller old;
};

TEST_F(TransferTest, CodeMovesThePlayerOnceTheNewDeviceSaves) {
    ASSERT_EQ(CloudSave(old.account).first, 200);
    const Json issued = Issue();
    ASSERT_EQ(issued["state"].AsInt(), 0) << issued.ToString();
    EXPECT_EQ(issued["password"].AsString(), Password);
    const Json code = issued["inheritanceCode"];

    const Json info = Ask("/get_inheritance_info", code, Password);
    EXPECT_EQ(info["name"].AsString(), "Mira");
    EXPECT_EQ(info["level"].AsInt(), 30);

    const Json first = Ask("/confirm_inheritance", code, Password);
    ASSERT_EQ(first["state"].AsInt(), 0) << first.ToString();
    EXPECT_EQ(first["oldAccount"].AsString(), old.account);
    EXPECT_EQ(first["userID"].AsLong(), old.userId);
    EXPECT_EQ(Ask("/confirm_inheritance", code, Password), first) << "a broken-off transfer can be repeated";
    EXPECT_EQ(old.Command(CommandId::PlayerLogin)["state"].AsInt(), 0) << "the old device still works meanwhile";

    GameServerCaller moved(server.Url());
    moved.account = first["newAccount"].AsString();
    moved.userId = old.userId;
    EXPECT_EQ(moved.Command(CommandId::PlayerLogin)["state"].AsInt(), 0);
    ASSERT_EQ(CloudSave(moved.account).first, 200);

    EXPECT_EQ(old.Command(CommandId::PlayerLogin)["state"].AsInt(), AccountGone);
    EXPECT_EQ(old.Get("/get_mail", fmt::format("user_id={}&account={}", old.userId, old.account))["state"].AsInt(),
              Refused);
    EXPECT_EQ(Ask("/confirm_inheritance", code, Password)["state"].AsInt(), Refused) << "the code is used up";
    const Json kept = Json::Object({{"table", "OfficialMatchRoleTabel"}, {"key", old.account}});
    EXPECT_EQ(Json::Parse(old.Post("/cloud/load", kept.ToString()).second)["document"]["Gold"].AsInt(), 7)
        << "the old document stays readable";
}

TEST_F(TransferTest, PasswordsAreCheckedHashedAndRateLimited) {
    EXPECT_EQ(old.Get("/get_inheritance_code", "account=" + old.account + "&password=short")["state"].AsInt(), Refused);
    const Json code = Issue()["inheritanceCode"];
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Ask("/get_inheritance_info", code, "Wrong0000")["state"].AsInt(), Refused);
    EXPECT_EQ(Ask("/get_inheritance_info", code, Password)["state"].AsInt(), Refused) << "too many tries";

    server.Kill();
    const std::string store =
        Files::Read(data.Path() / "server.sqlite") + Files::TryRead(data.Path() / "server.sqlite-wal").value_or("");
    EXPECT_EQ(store.find(Password), std::string::npos);
}

}  // namespace
}  // namespace Tolva
