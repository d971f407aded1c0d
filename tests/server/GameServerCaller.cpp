/*
 * Speaks to the game server over HTTP as a player's client would. Register stores the account and
 * user id that UpdatePlayer and Command send afterwards. Each request goes through a client of its
 * own, so no connection is carried from one call to the next.
 */
#include "tests/server/GameServerCaller.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "net/records/CommandId.h"

namespace Tolva {
namespace {

// Applies to connecting and to reading separately, so one call may last longer than this.
constexpr int PatienceSeconds = 5;

httplib::Client ClientFor(const std::string& url, const std::string& from) {
    httplib::Client client(url);
    // Binds the outgoing side to that interface or address; when empty, the system chooses.
    if (!from.empty()) client.set_interface(from);
    client.set_connection_timeout(PatienceSeconds);
    client.set_read_timeout(PatienceSeconds);
    return client;
}

}  // namespace

// A failed ASSERT leaves only this function: the calling test runs on, with the old account and id
// if the first check failed.
void GameServerCaller::Register(const std::string& name, int level, const std::string& zone) {
    const Json answer = Get("/register", "account=&zoneId=" + zone + "&deviceInfo=test");
    ASSERT_EQ(answer["state"].AsInt(), 0) << answer.ToString();
    account = answer["account"].AsString();
    userId = answer["userId"].AsLong();
    ASSERT_EQ(UpdatePlayer(name, level)["state"].AsInt(), 0);
}

Json GameServerCaller::UpdatePlayer(const std::string& name, int level) {
    const Json user = Json::Object({{"accoundStr", account},
                                    {"userID", userId},
                                    {"level", level},
                                    {"name", name},
                                    {"cardID", "card1"},
                                    {"headFrameID", 0},
                                    {"gold", 100},
                                    {"cardNum", 1}});
    // The HTTP status is dropped here, so an error answer with a JSON body is still parsed, unlike
    // in Get.
    return Json::TryParse(Post("/update_player", user.ToString()).second).value_or(Json());
}

Json GameServerCaller::Get(const std::string& path, const std::string& query) const {
    auto client = ClientFor(url_, from);
    const auto result = client.Get(query.empty() ? path : path + "?" + query);
    if (!result || result->status != 200) return Json();
    return Json::TryParse(result->body).value_or(Json());
}

Json GameServerCaller::Command(int id, Json request) const {
    request.Set("accoundStr", account);
    // The body is the id's bytes, six zero bytes, then the JSON text.
    const auto [status, body] = Post("/guild", intToBytes(id) + std::string(6, '\0') + request.ToString());
    EXPECT_EQ(status, 200);
    // Must come before the id is read and the head cut off, since substr throws when it starts
    // past the end.
    if (body.size() < AnswerHeadBytes) return Json();
    EXPECT_EQ(bytesToInt(body, 0), id) << "the answer names another command";
    return Json::TryParse(body.substr(AnswerHeadBytes)).value_or(Json());
}

std::pair<int, std::string> GameServerCaller::Post(const std::string& path, const std::string& body) const {
    auto client = ClientFor(url_, from);
    const auto result = client.Post(path, body, "");
    // Status 0, which no HTTP answer has, marks a request that got no answer.
    if (!result) return {0, ""};
    return {result->status, result->body};
}

}  // namespace Tolva
