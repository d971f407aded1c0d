// The puzzle-server program, run as its own process on a free port, so that a test can kill it outright.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tolva {

class ServerProcess {
public:
    // Throws when the server does not start.
    explicit ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> options = {"--port", "0"});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;

    const std::string& Url() const { return url_; }
    // As a power cut would: no chance to write anything more.
    void Kill();
    // Stops the server where it stands, as a hung machine would, and lets it go on. Connections still come in
    // meanwhile, and wait for it.
    void Pause();
    void Resume();

private:
    int pid_ = -1;
    std::string url_;
};

}  // namespace Tolva
