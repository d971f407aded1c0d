// A test's stand-in for one game on one device: it speaks to the game server exactly as the game does.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Json.h"

namespace Tolva {

class GameServerCaller {
public:
    explicit GameServerCaller(std::string url) : url_(std::move(url)) {}

    // Makes a new account in that zone, and then tells the server the player's name and level.
    void Register(const std::string& name, int level, const std::string& zone = "EN");
    Json UpdatePlayer(const std::string& name, int level);

    // The answer JSON of a GET route, or null when the server gave no JSON.
    Json Get(const std::string& path, const std::string& query = "") const;
    // Sends one command with the account added, and gives its answer; fails the test when the id is not echoed.
    Json Command(int id, Json request = Json::Object()) const;
    // The answer of a raw POST: its status and body.
    std::pair<int, std::string> Post(const std::string& path, const std::string& body) const;

    void MoveTo(std::string url) { url_ = std::move(url); }

    std::string account;
    int64_t userId = 0;
    // The loopback address that requests come from, such as "127.0.0.2"; the system's choice when empty.
    std::string from;

private:
    std::string url_;
};

}  // namespace Tolva
