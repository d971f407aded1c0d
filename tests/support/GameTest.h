// The fixture of end-to-end tests: the real game under the driver. A test fails on any fault or missing asset.
#pragma once

#include <initializer_list>
#include <optional>

#include "tests/support/CleanRunTest.h"
#include "tools/driver/Driver.h"
#include "tools/driver/SceneQueries.h"

namespace Tolva {

class GameTest : public CleanRunTest {
protected:
    // Starts the game, with `options`, on first use.
    Driver& Game();
    // Runs driver commands and gives the answer of the last.
    Json Do(std::string_view line) { return Game().Run(line); }
    Json Do(std::initializer_list<std::string_view> lines);
    // Saves a screenshot as build/shots/<name>.png.
    void Shot(std::string_view name);

    DriverOptions options;

private:
    std::optional<Driver> driver_;
};

}  // namespace Tolva
