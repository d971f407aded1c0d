/*
 * Checks what one call of SaveRoleData does to the local record, the cloud table and the game
 * server's summary endpoint. The fixture connects a cloud table that holds its callbacks and a
 * real HTTP server on the loopback address, so a test decides when a cloud write ends and which
 * state the server answers. Cloud writes can be looked at straight after a save, but summaries
 * travel over the network: a test has to call AnswerSummaries before it looks at their bodies or
 * at what a verdict did.
 */
#include <mutex>
#include <thread>

#include <httplib.h>

#include "core/Global.h"
#include "data/storage/AwsManager.h"
#include "data/storage/StorageManager.h"
#include "data/storage/Uploads.h"
#include "engine/base/Json.h"
#include "engine/http/Http.h"
#include "engine/storage/Preferences.h"
#include "tests/data/DataTest.h"

namespace Tolva {
namespace {

using namespace StorageManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Holds each save until the test lets it complete.
class HeldCloudTable : public CloudTable {
public:
    // The document is parsed on arrival, so tests can check single fields. The callback is kept
    // uncalled, which leaves the write under way; a test ends it with an error text, or with an
    // empty one for success.
    void Save(const std::string& key, const std::string& document, Saved done) override {
        saves.push_back({key, Json::Parse(document), std::move(done)});
    }
    void Load(const std::string& key, Loaded done) override { loads.emplace_back(key, std::move(done)); }

    struct PendingSave {
        std::string key;
        Json document;
        Saved done;
    };
    std::vector<PendingSave> saves;
    std::vector<std::pair<std::string, Loaded>> loads;
};

// The game server's summary endpoint: it records each body and answers with the state it is given.
class SummaryServer {
public:
    // The port is bound before the thread starts, so Url is right as soon as the constructor
    // returns.
    SummaryServer() {
        server_.Post("/update_player", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on the server's threads while the test reads the same lists, so
            // both sides take the lock.
            const std::lock_guard lock(mutex_);
            bodies_.push_back(request.body);
            contentTypes_.push_back(request.get_header_value("Content-Type"));
            // Doubled braces are literal ones to fmt: state 4 gives {"state":4,"errorStr":""}.
            response.set_content(fmt::format(R"({{"state":{},"errorStr":""}})", state), "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        // Stopping a server that has not begun to listen would leave it listening.
        while (!server_.is_running()) std::this_thread::yield();
    }
    // Stopping makes the listening call return; without it, the join in the thread's destructor
    // would wait forever.
    ~SummaryServer() { server_.stop(); }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", port_); }
    // Returns a copy made under the lock, since a request may still add to the list.
    std::vector<std::string> Bodies() {
        const std::lock_guard lock(mutex_);
        return bodies_;
    }
    std::vector<std::string> ContentTypes() {
        const std::lock_guard lock(mutex_);
        return contentTypes_;
    }

    // Atomic, as the test sets it while the server's threads may read it.
    std::atomic<int> state = 0;

private:
    httplib::Server server_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<std::string> bodies_, contentTypes_;
    // Declared last so that it is destroyed, and thereby joined, first: the server, the lock and
    // the lists outlive the thread that uses them.
    std::jthread thread_;
};

class SavingTest : public DataTest {
protected:
    SavingTest() {
        AwsManager::Connect(cloud);
        Global::GateUrl = server.Url();
        // Card 1 is the only one in use, which makes it the partner that the cloud copy picks.
        player().SetCardList({{.ID = 1, .Using = 1}, {.ID = 2}, {.ID = 3}});
        player().CurPlayerHeadIcon = "head_mira";
        player().Gold = 120;
        player().CurNumber = 7;
    }

    // Lets the network run until every summary sent has been answered and handled.
    void AnswerSummaries() { Uploads::Drain(TimeSpan::FromSeconds(5)); }
    // Reads the local record back from the preferences, not the player in memory, so a difference
    // between the two can be seen.
    Json StoredRecord() { return Json::Parse(ToGetAccountData()); }

    std::shared_ptr<HeldCloudTable> cloud = std::make_shared<HeldCloudTable>();
    SummaryServer server;
};

TEST_F(SavingTest, RemoteCopiesNeedTheAskTheNetworkAndARegisteredPlayer) {
    // Each call lacks one condition: first the ask, then the network, then a registered player,
    // for whom UserID must not be 0. All three still write the local record.
    SaveRoleData(false);
    device().reachable = false;
    SaveRoleData(true);
    device().reachable = true;
    player().UserID = 0;
    SaveRoleData(true);
    EXPECT_EQ(LocalSaves(), 3);
    EXPECT_EQ(Uploads(), 0);
    EXPECT_TRUE(cloud->saves.empty());
    EXPECT_EQ(StoredRecord()["Gold"].AsInt(), 120);
}

// The local record is written first, and the stamps are put on the player only for the cloud copy
// after it. So the cloud has partner 1 while the preference still says 0, until the next save,
// even a local one, writes the stamped player.
TEST_F(SavingTest, TheCloudCopyStampsThePartnerAndTheTimeWhichReachThePreferenceOneSaveLate) {
    player().CurCardId = 0;
    Advance(TimeSpan::FromSeconds(30));
    SaveRoleData(true);
    ASSERT_EQ(cloud->saves.size(), 1u);
    const Json& document = cloud->saves[0].document;
    EXPECT_EQ(cloud->saves[0].key, "account-1");
    EXPECT_EQ(document["CurCardId"].AsInt(), 1);
    EXPECT_EQ(document["UpdateDataTime"].AsString(), Start().AddSeconds(30).ToString());
    // A time that was never set is written as the start of 1970.
    EXPECT_EQ(document["LastReplyTime"].AsString(), "1970-01-01T00:00:00");
    for (const auto derived : {"GetTiLiMax", "GoodsList", "HeadGoodsList", "CardList", "YZData"}) {
        EXPECT_FALSE(document.Find(derived)) << derived;
    }
    EXPECT_EQ(StoredRecord()["CurCardId"].AsInt(), 0);
    SaveRoleData(false);
    EXPECT_EQ(StoredRecord()["CurCardId"].AsInt(), 1);

    // No card is in use now, so the partner keeps its value, although card 1 has left the list.
    player().SetCardList({{.ID = 2}});
    SaveRoleData(true);
    EXPECT_EQ(player().CurCardId, 1);
}

TEST_F(SavingTest, CloudWritesLandInCallOrderAndTheNewestWins) {
    for (const int gold : {1, 2, 3}) {
        player().Gold = gold;
        SaveRoleData(true);
    }
    // The first is under way; the second waited and was replaced by the third.
    ASSERT_EQ(cloud->saves.size(), 1u);
    // A failed write frees the queue like a successful one and is not tried again: the next
    // document sent has gold 3, and after it the queue is idle.
    cloud->saves[0].done("throttled");
    ASSERT_EQ(cloud->saves.size(), 2u);
    cloud->saves[1].done("");
    EXPECT_EQ(cloud->saves[0].document["Gold"].AsInt(), 1);
    EXPECT_EQ(cloud->saves[1].document["Gold"].AsInt(), 3);
    EXPECT_TRUE(Uploads::CloudCopies.IsIdle());
}

TEST_F(SavingTest, TheSummaryCarriesThePlayersFiguresInOrder) {
    SaveRoleData(true);
    AnswerSummaries();
    ASSERT_EQ(server.Bodies().size(), 1u);
    // The body is compared as text, so the order of the keys counts too. The field cardID carries
    // the head icon, and cardNum is the length of the card list, 3.
    EXPECT_EQ(server.Bodies()[0], R"({"accoundStr":"account-1","userID":7,"level":7,"name":"Ann",)"
                                  R"("cardID":"head_mira","headFrameID":0,"gold":120,"cardNum":3})");
    EXPECT_THAT(server.ContentTypes(), ElementsAre("application/json"));
}

TEST_F(SavingTest, TheAccountStringNeverReachesTheLog) {
    SaveRoleData(true);
    AnswerSummaries();
    StorageManager::ToSaveAccountData(ToJson(player()));
    // With no player in memory, the load has to go through the stored record, so its log lines are
    // checked as well.
    Global::Data->roleData = nullptr;
    GetLoaclData();
    for (const std::string& line : LogLines()) EXPECT_THAT(line, Not(HasSubstr("account-1")));
    // The record does hold the account, so the log is clear of it because it is left out there,
    // not because it was missing.
    EXPECT_EQ(StoredRecord()["accoundStr"].AsString(), "account-1");
}

TEST_F(SavingTest, AnInvalidAccountVerdictWipesTheDeviceOnceAndDropsTheRecord) {
    // An unrelated key shows that the wipe clears the other preferences too, not just the account
    // record. HasDelAccount is there afterwards, so it has to be written after the wipe.
    Preferences::SetString("Other", "x");
    server.state = 4;
    SaveRoleData(true);
    // Two summaries bring two verdicts, but the second finds no player, so one tip is shown.
    SaveRoleData(true);
    AnswerSummaries();
    EXPECT_FALSE(HasPlayer());
    EXPECT_FALSE(Preferences::HasKey("AccountData"));
    EXPECT_FALSE(Preferences::HasKey("Other"));
    EXPECT_EQ(Preferences::GetInt("HasDelAccount"), 1);
    EXPECT_THAT(Tips(), ElementsAre("错误账号数据"));
    SaveRoleData(true);  // Nothing is left to save back.
    EXPECT_FALSE(Preferences::HasKey("AccountData"));
}

TEST_F(SavingTest, AVerdictOnAnotherAccountChangesNothing) {
    server.state = 4;
    SaveRoleData(true);
    // The account changes between sending and handling the answer. The verdict is about account-1,
    // so the player who is now account-2 must be left alone.
    player().accoundStr = "account-2";
    AnswerSummaries();
    EXPECT_TRUE(HasPlayer());
    EXPECT_TRUE(Preferences::HasKey("AccountData"));

    server.state = 0;
    SaveRoleData(true);
    AnswerSummaries();
    EXPECT_TRUE(HasPlayer());
}

TEST_F(SavingTest, ACloudReadTellsAFailureFromHavingNoDocument) {
    std::vector<CloudRead> reads;
    for (int i = 0; i < 3; ++i)
        AwsManager::LoadData("account-1", [&](const CloudRead& read) { reads.push_back(read); });
    ASSERT_EQ(cloud->loads.size(), 3u);
    // No document and no error is a good answer, that of a new account; only an error text makes
    // the read a failure. Mixing them up would make an outage look like an empty account.
    cloud->loads[0].second(std::nullopt, "");
    cloud->loads[1].second(std::nullopt, "timed out");
    cloud->loads[2].second(ToJson(player()), "");
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_FALSE(reads[0].failed);
    EXPECT_FALSE(reads[0].record);
    EXPECT_TRUE(reads[1].failed);
    EXPECT_FALSE(reads[1].record);
    ASSERT_TRUE(reads[2].record);
    EXPECT_EQ(reads[2].record->Gold, 120);

    // With no table connected the callback still runs, before LoadData returns, and reports a
    // failure.
    AwsManager::Connect(nullptr);
    AwsManager::LoadData("account-1", [&](const CloudRead& read) { reads.push_back(read); });
    EXPECT_TRUE(reads.back().failed);
}

}  // namespace
}  // namespace Tolva
