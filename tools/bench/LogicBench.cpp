// The game's logic alone, with no drawing: the driver's player on a board, then a level played from the home screen
// to its results and random input on the road, where windows open. The frames of loading a board are counted apart from
// the steady ones.
#include <fmt/format.h>
#include <time.h>

#include "engine/base/Faults.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Modes.h"
#include "tools/bench/Road.h"
#include "tools/driver/Driver.h"
#include "tools/driver/SceneQueries.h"

namespace Tolva::BenchModes {
namespace {

constexpr double MeanBudgetMs = 0.15;
constexpr double P99BudgetMs = 0.5;
constexpr double SpikeBudgetMs = 8;  // Half a frame: no hitch that a player could see.
// The start hooks of a new window run in the frame after it was made.
constexpr int FramesOfAnOpening = 2;

// The processor time of this thread, in milliseconds: unlike the wall clock, it leaves out the time that other
// programs on a shared machine take the processor away.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Sorts each frame that the driver runs into loading, opening a window, or steady, by wall and processor time.
class FrameSorter {
public:
    explicit FrameSorter(Driver& driver) : driver_(driver), sorted_(ThreadMilliseconds()) {
        driver_.onFrame = [this] { Sort(); };
    }
    ~FrameSorter() { driver_.onFrame = nullptr; }

    bool loading = false;
    std::vector<float> steady, loadingFrames, openings;
    std::vector<float> steadyCpu, openingsCpu;
    // The window whose opening took longest, and how long.
    std::string slowestOpening;
    float slowestOpeningMs = 0;  // Of processor time.

private:
    void Sort() {
        const float ms = driver_.FrameTimes().back();
        const auto cpu = static_cast<float>(ThreadMilliseconds() - sorted_);
        std::vector<std::string> open = OpenWindows();
        for (const std::string& window : open) {
            if (std::ranges::find(open_, window) == open_.end()) {
                openingLeft_ = FramesOfAnOpening;
                opening_ = window;
            }
        }
        open_ = std::move(open);
        if (loading) {
            loadingFrames.push_back(ms);
        } else if (openingLeft_ > 0) {
            openings.push_back(ms);
            openingsCpu.push_back(cpu);
            if (cpu > slowestOpeningMs) slowestOpeningMs = cpu, slowestOpening = opening_;
        } else {
            steady.push_back(ms);
            steadyCpu.push_back(cpu);
        }
        openingLeft_ = std::max(0, openingLeft_ - 1);
        // The time spent sorting is not the frame's.
        sorted_ = ThreadMilliseconds();
    }

    Driver& driver_;
    std::vector<std::string> open_;
    std::string opening_;
    int openingLeft_ = 0;
    double sorted_;
};

std::string Describe(const Spread& spread) {
    return fmt::format("{} frames, mean {:.4f} ms, p99 {:.4f} ms, max {:.3f} ms", spread.count, spread.mean, spread.p99,
                       spread.max);
}

}  // namespace

int Logic(const LogicOptions& options) {
    Verdict verdict;
    std::vector<float> steady, steadyCpu, loading;
    int won = 0;
    for (int seed = 1; seed <= options.seeds; ++seed) {
        Driver driver(DriverOptions{.seed = static_cast<uint64_t>(seed), .offline = true});
        FrameSorter frames(driver);
        frames.loading = true;
        driver.Run(fmt::format("level {}", options.level));
        frames.loading = false;
        const Json result = driver.Run("autoplay");
        won += result["result"].Text() == "won";
        Require(Faults::Count() == 0, "a fault under autoplay: {}", Faults::Last());
        std::ranges::copy(frames.steady, std::back_inserter(steady));
        std::ranges::copy(frames.steadyCpu, std::back_inserter(steadyCpu));
        std::ranges::copy(frames.loadingFrames, std::back_inserter(loading));
    }
    const Spread play = SpreadOf(steady);
    verdict.Note(fmt::format("level {} under autoplay over {} seeds ({} won)", options.level, options.seeds, won));
    verdict.Check(play.mean < MeanBudgetMs, fmt::format("steady play: mean {:.4f} ms a frame (budget {} ms); {}",
                                                        play.mean, MeanBudgetMs, Describe(play)));
    verdict.Check(play.p99 < P99BudgetMs,
                  fmt::format("steady play: p99 {:.4f} ms a frame (budget {} ms)", play.p99, P99BudgetMs));
    const Spread playCpu = SpreadOf(steadyCpu);
    verdict.Check(playCpu.max < SpikeBudgetMs,
                  fmt::format("steady play: slowest frame {:.3f} ms of processor time, {:.3f} ms on the wall clock "
                              "(budget {} ms)",
                              playCpu.max, play.max, SpikeBudgetMs));
    verdict.Note("loading the board: " + Describe(SpreadOf(loading)));

    // On the road, with the game server: a story level played from the home screen to its results, then random
    // taps, which open most windows of the game.
    Driver driver;
    driver.Run("home 2");
    FrameSorter frames(driver);
    StartNextStoryLevel(driver);
    driver.Run("autoplay");
    driver.Run("wait 5");
    driver.Run(fmt::format("monkey {}", options.monkeyInputs));
    const Spread road = SpreadOf(frames.openings);
    const Spread roadCpu = SpreadOf(frames.openingsCpu);
    verdict.Check(roadCpu.max < SpikeBudgetMs,
                  fmt::format("a window opening on the road: slowest frame {:.3f} ms of processor time, in {} "
                              "(budget {} ms); on the wall clock: {}",
                              roadCpu.max, frames.slowestOpening, SpikeBudgetMs, Describe(road)));
    verdict.Note("other frames on the road: " + Describe(SpreadOf(frames.steady)));
    verdict.Check(Faults::Count() == 0, fmt::format("{} faults on the road", Faults::Count()));
    return verdict.ExitCode();
}

}  // namespace Tolva::BenchModes
