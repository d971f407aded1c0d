/*
 * Takes a player from an old device to a new one against a running server: the old device asks for
 * a code under a password, the new one confirms it, and the new account's first cloud save
 * completes the move. The other tests cover the limits on wrong tries and the time an unknown code
 * takes. Each test has its own server and folder with one registered player, so tries counted in
 * one test do not weigh on the next.
 */
#include <chrono>

#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "net/records/CommandId.h"
#include "server/Refusal.h"
#include "server/Secrets.h"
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
    // Each call makes a fresh caller, so nothing carries over from an earlier request. A test sets
    // `from` to pose as devices at different addresses.
    Json Ask(const std::string& route, const Json& code, const std::string& password,
             const std::string& from = "") const {
        GameServerCaller device(server.Url());
        device.from = from;
        return device.Get(route,
                          fmt::format("inheritanceCode={}&password={}&deviceInfo=Android", code.Text(), password));
    }
    // Gives the HTTP status and the answer's text. The request goes through the old caller even
    // for the new account; the body's key and accoundStr say whose document it is.
    std::pair<int, std::string> CloudSave(const std::string& account) const {
        const Json body = Json::Object({{"table", "OfficialMatchRoleTabel"},
                                        {"key", account},
                                        {"document", Json::Object({{"accoundStr", account}, {"Gold", 7}})}});
        return old.Post("/cloud/save", body.ToString());
    }

    // The order of these three matters: the server needs the folder, and the caller needs the
    // server's URL. They are destroyed in reverse, so the folder outlasts the server.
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
    // The whole answer is compared, newAccount included, so a repeat must not make a second
    // account.
    EXPECT_EQ(Ask("/confirm_inheritance", code, Password), first) << "a broken-off transfer can be repeated";
    EXPECT_EQ(old.Command(CommandId::PlayerLogin)["state"].AsInt(), 0) << "the old device still works meanwhile";

    GameServerCaller moved(server.Url());
    moved.account = first["newAccount"].AsString();
    // The player keeps the user id; only the account string changes.
    moved.userId = old.userId;
    EXPECT_EQ(moved.Command(CommandId::PlayerLogin)["state"].AsInt(), 0);
    // This save is the turning point. Before it the old login answers 0 and the code can be
    // confirmed again; after it the old login answers 4 and the code is refused.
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
    // Five wrong passwords use up the tries, so the sixth request is refused although its password
    // is right.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Ask("/get_inheritance_info", code, "Wrong0000")["state"].AsInt(), Refused);
    EXPECT_EQ(Ask("/get_inheritance_info", code, Password)["state"].AsInt(), Refused) << "too many tries";

    // The server is stopped first so that it no longer writes to the files. Recent changes may
    // still sit in SQLite's write-ahead log, so that is searched too when it exists.
    server.Kill();
    const std::string store =
        Files::Read(data.Path() / "server.sqlite") + Files::TryRead(data.Path() / "server.sqlite-wal").value_or("");
    EXPECT_EQ(store.find(Password), std::string::npos);
}

TEST_F(TransferTest, AStrangersWrongTriesLockTheCodeButItsOwnerGetsAnother) {
    const Json seen = Issue()["inheritanceCode"];
    for (int i = 0; i < 5; ++i) Ask("/get_inheritance_info", seen, "Wrong0000", "127.0.0.2");
    // The right password from an address that has not tried before is still refused, which shows
    // that the lock lies on the code and not on the address.
    const Json locked = Ask("/get_inheritance_info", seen, Password, "127.0.0.3");
    EXPECT_EQ(locked["state"].AsInt(), Refused);
    EXPECT_EQ(locked["errorStr"].AsString(), Explain(Reason::CodeLocked).en)
        << "the refusal tells the owner what to do";

    // Asking again replaces the locked code with one that has its tries left, under the same
    // password.
    const Json fresh = Issue()["inheritanceCode"];
    ASSERT_NE(fresh, seen);
    EXPECT_EQ(Ask("/get_inheritance_info", fresh, Password, "127.0.0.3")["name"].AsString(), "Mira");
    EXPECT_EQ(Ask("/get_inheritance_info", seen, Password, "127.0.0.3")["state"].AsInt(), Refused)
        << "the old code is gone";
}

TEST_F(TransferTest, GuessesFromManyAddressesAreLimitedInAll) {
    const Json code = Issue()["inheritanceCode"];
    // Each address and each code stays under its own limit.
    int guess = 123'456'789;
    // Five addresses with four guesses each make 20 refusals, on the codes 123456789 to 123456808,
    // none tried twice. The request after the loop is the 21st: it has the right code and password
    // and a new address, so only a limit over all addresses can refuse it.
    for (int address = 10; address < 15; ++address) {
        for (int i = 0; i < 4; ++i) {
            const Json refused =
                Ask("/get_inheritance_info", Json(guess++), Password, fmt::format("127.0.0.{}", address));
            ASSERT_EQ(refused["state"].AsInt(), Refused);
        }
    }
    const Json answer = Ask("/get_inheritance_info", code, Password, "127.0.0.20");
    EXPECT_EQ(answer["state"].AsInt(), Refused);
    EXPECT_EQ(answer["errorStr"].AsString(), Explain(Reason::TooManyAttempts).en);
}

// Measured from below only: a busy machine makes an answer slower, never faster.
TEST_F(TransferTest, AMissingCodeCostsAsMuchAsAWrongPassword) {
    using Clock = std::chrono::steady_clock;
    // Starts at the largest duration so that the first run replaces it. The shortest of three runs
    // is the one least disturbed by other work.
    Clock::duration hashing = Clock::duration::max();
    for (int i = 0; i < 3; ++i) {
        const auto start = Clock::now();
        Secrets::HashPassword(Password, Secrets::NewToken());
        hashing = std::min(hashing, Clock::now() - start);
    }
    Clock::duration missing = Clock::duration::max();
    for (int i = 0; i < 3; ++i) {
        const auto start = Clock::now();
        // Takes a different code each round, 987654321 down to 987654319, so that no code's own
        // count builds up.
        ASSERT_EQ(Ask("/get_inheritance_info", Json(987'654'321 - i), Password)["state"].AsInt(), Refused);
        missing = std::min(missing, Clock::now() - start);
    }
    // If hashing takes 40 ms, the answer must take more than 20 ms. One that skipped the hash for
    // an unknown code would take little more than the round trip.
    EXPECT_GT(missing, hashing / 2);
}

}  // namespace
}  // namespace Tolva
