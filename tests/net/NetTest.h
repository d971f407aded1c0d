// The fixture of the network tests: the engine with a stage for tips and windows, frames run until something
// arrives, and the log kept for reading.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {

class NetTest : public CleanRunTest {
protected:
    NetTest();
    ~NetTest() override;

    void RunFrames(int count = 1);
    // Runs frames until `done` holds, for at most that many seconds of real time. False when it never held.
    bool RunUntil(const std::function<bool()>& done, float seconds = 5);
    // Runs frames for that many seconds of real time.
    void RunFor(float seconds);
    // As RunUntil, at the game's own 60 frames a second.
    bool RunPacedUntil(const std::function<bool()>& done, float seconds = 5);

    // Log lines that hold `part`.
    int CountLines(std::string_view part) const;
    int CountTips() const { return CountLines("漂浮Tips:"); }

    const std::filesystem::path& DataFolder() const { return data_.Path(); }

    std::vector<std::string> lines;
    std::vector<std::string> faultLines;
    // The longest that one of the frames run so far took in real time.
    std::chrono::steady_clock::duration slowestFrame{};

private:
    TemporaryFolder data_;
    std::optional<Engine> engine_;
};

}  // namespace Tolva
