// From starting the game to its title screen, in a real window paced at 60 frames a second: the engine, the local
// server, the window and the loading screen, whose bar is paced at about 1.1 s.
#include <chrono>

#include <fmt/format.h>

#include "engine/base/Faults.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Modes.h"
#include "tools/bench/PacedWindow.h"
#include "tools/driver/Driver.h"

namespace Tolva::BenchModes {

namespace {

constexpr double BudgetSeconds = 1.6;

}  // namespace

int Launch(const LaunchOptions& options) {
    using Clock = std::chrono::steady_clock;
    EnsureDisplay();
    Verdict verdict;
    std::vector<float> seconds;
    for (int run = 0; run < options.runs; ++run) {
        const Clock::time_point start = Clock::now();
        Driver driver;
        PacedWindow window(driver);
        const double firstFrame = std::chrono::duration<double>(Clock::now() - start).count();
        driver.Run("until UserLogin 10");
        const double title = std::chrono::duration<double>(Clock::now() - start).count();
        seconds.push_back(static_cast<float>(title));
        verdict.Note(fmt::format("run {}: {:.3f} s to the title, {:.3f} s of it before the first frame", run + 1, title,
                                 firstFrame));
        Require(Faults::Count() == 0, "a fault in the start-up: {}", Faults::Last());
    }
    const Spread spread = SpreadOf(seconds);
    verdict.Check(spread.max < BudgetSeconds,
                  fmt::format("launch to title: {:.3f} s at most, {:.3f} s mean over {} runs "
                              "(budget {} s)",
                              spread.max, spread.mean, spread.count, BudgetSeconds));
    return verdict.ExitCode();
}

}  // namespace Tolva::BenchModes
