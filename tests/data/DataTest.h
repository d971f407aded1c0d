// The fixture of the data tests: the engine without the game, a stage for tips and boxes, a manual calendar, a
// recording device, small tables and a current player.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/RoleData.h"
#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/device/RecordingDevice.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {

// Loads the tables that the economy reads, from text that each test can change before it calls.
struct TestTables {
    std::string goods, cards, shop, parameters, texts;

    TestTables();
    void Load() const;
};

class DataTest : public CleanRunTest {
protected:
    DataTest();
    ~DataTest() override;
    // Forgives the faults of windows that cannot be built here, and no other.
    void TearDown() override;

    // 2030-01-07 12:00:00 universal time, a Monday.
    static DateTime Start() { return {2030, 1, 7, 12, 0, 0}; }
    // Moves the calendar clock.
    static void Advance(TimeSpan span);

    RoleData& player() { return Player(); }
    RecordingDevice& device() { return RecordingDevice::Current(); }
    // The tips (text ids or texts) and the configuration-error boxes shown since the test began.
    std::vector<std::string> Tips() const;
    std::vector<std::string> Boxes() const;
    std::vector<std::string> LogLines() const;
    // How many saves wrote the preference since the test began, and how many also asked for the remote copies.
    int LocalSaves() const { return localSaves_; }
    int Uploads() const { return uploads_; }

    TestTables tables;

private:
    static bool IsWindowFault(std::string_view line);

    TemporaryFolder folder_;
    std::optional<Engine> engine_;
    int localSaves_ = 0;
    int uploads_ = 0;
    int windowFaults_ = 0;
};

}  // namespace Tolva
