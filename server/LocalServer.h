// The game server, the cloud table and the resource host in one, answering on background threads while it lives.
// It tells the time by Clock, so in the game's process it follows a manual clock too.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Tolva {

struct ServerSettings {
    std::filesystem::path dataFolder;     // Holds the store; made when missing.
    std::filesystem::path packageFolder;  // The packer's output, above the editions' folders.
    std::string host = "127.0.0.1";
    int port = 0;  // 0 is any free port.
    bool anyPortIfTaken = false;
    // The language of a new store's sample data, and of refusals to callers without an account.
    bool japanese = false;
};

class LocalServer {
public:
    // Listens from the moment it returns. Throws when the store or the port cannot be opened.
    explicit LocalServer(ServerSettings settings);
    ~LocalServer();

    int Port() const;
    // Such as "http://127.0.0.1:8085".
    std::string Url() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace Tolva
