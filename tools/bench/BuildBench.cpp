// Build times, measured by building the project afresh in a scratch folder with the compiler cache off, then once
// more after a change to one window's source. The content cache of the project is kept: it holds rasterised art and
// rendered sound, which are no compiler's output.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "engine/base/Faults.h"
#include "engine/base/Files.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Modes.h"

namespace Tolva::BenchModes {
namespace {

constexpr double CleanBudgetSeconds = 6 * 60;
constexpr double ChangeBudgetSeconds = 10;

// The command's wall time in seconds; throws when it fails.
double Timed(const std::string& command, const std::filesystem::path& log) {
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(fmt::format("{} >>'{}' 2>&1", command, log.string()).c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Require(status == 0, "{} failed; see {}", command, log.string());
    return seconds;
}

std::string Load() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return fmt::format("load average {:.1f} on {} cores", load, std::thread::hardware_concurrency());
}

}  // namespace

int Build(const BuildOptions& options) {
    Verdict verdict;
    const std::filesystem::path source = std::filesystem::absolute(options.source);
    const std::filesystem::path window = source / options.window;
    Require(std::filesystem::exists(source / "CMakePresets.json"), "{} is not the project's folder", source.string());
    Require(std::filesystem::exists(window), "there is no {}", window.string());
    const TemporaryFolder scratch;
    const std::filesystem::path build = scratch.Path() / "build";
    const std::filesystem::path log = scratch.Path() / "build.log";
    setenv("CCACHE_DISABLE", "1", 1);
    verdict.Note("before: " + Load());
    Timed(fmt::format("cmake --preset release -S '{}' -B '{}' -DTOLVA_CONTENT_CACHE='{}'", source.string(),
                      build.string(), (source / "build/content-cache").string()),
          log);
    const double clean = Timed(fmt::format("ninja -C '{}' -j {} all", build.string(), options.jobs), log);
    verdict.Check(clean < CleanBudgetSeconds, fmt::format("clean build with {} jobs: {:.0f} s (budget {:.0f} s); {}",
                                                          options.jobs, clean, CleanBudgetSeconds, Load()));

    // As an editor saves the file: its time moves, its text stays.
    std::filesystem::last_write_time(window, std::filesystem::file_time_type::clock::now());
    const double game = Timed(fmt::format("ninja -C '{}' -j {} puzzle", build.string(), options.jobs), log);
    verdict.Check(game < ChangeBudgetSeconds, fmt::format("after a change to {}: the game rebuilt in {:.1f} s "
                                                          "(budget {:.0f} s)",
                                                          options.window.string(), game, ChangeBudgetSeconds));
    const double rest = Timed(fmt::format("ninja -C '{}' -j {} all", build.string(), options.jobs), log);
    verdict.Note(fmt::format("and the driver, benchmark and tests relinked in {:.1f} s more", rest));
    return verdict.ExitCode();
}

}  // namespace Tolva::BenchModes
