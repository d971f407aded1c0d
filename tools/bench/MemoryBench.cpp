// Resident memory and live objects over a long session: a baseline after the first tenth of the levels, the same
// figures at the end. Drawing runs as it would on screen, every few frames, so the uploaded pictures count too.
#include <fmt/format.h>

#include "engine/render/Renderer.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Modes.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Soak.h"

namespace Tolva::BenchModes {
namespace {

constexpr double ResidentBudgetMb = 250;
constexpr double GrowthBudget = 0.05;

std::string Describe(const Soak::Sample& sample) {
    return fmt::format(
        "after {} levels and {} log-outs: {:.1f} MB resident ({:.1f} MB in the heap), {} live objects, "
        "{} sounds",
        sample.levels, sample.logOuts, sample.residentMb, sample.heapMb, sample.objects, sample.clips);
}

}  // namespace

int Memory(const MemoryOptions& options) {
    Verdict verdict;
    Driver driver;
    int frame = 0;
    if (options.drawEvery > 0) {
        driver.onFrame = [&frame, &options] {
            if (++frame % options.drawEvery != 0) return;
            Renderer::DrawFrame();
            // As presenting a frame would: software GL keeps what it has not drawn yet.
            Renderer::Finish();
        };
    }
    Soak soak(driver);
    const int levelsPerLogOut = options.logOuts > 0 ? std::max(1, options.levels / options.logOuts) : 0;
    const int first = std::max(1, options.levels / 10);
    soak.Play(first, levelsPerLogOut);
    const Soak::Sample baseline = soak.Now();
    verdict.Note(Describe(baseline));
    double mostResident = baseline.residentMb;
    // Sampled along the way, since the peak may come in the middle.
    for (int played = first; played < options.levels; played += first) {
        soak.Play(std::min(first, options.levels - played), levelsPerLogOut);
        const Soak::Sample sample = soak.Now();
        mostResident = std::max(mostResident, sample.residentMb);
        verdict.Note(Describe(sample));
    }
    const Soak::Sample last = soak.Now();
    verdict.Check(mostResident < ResidentBudgetMb,
                  fmt::format("at most {:.1f} MB resident, drawing every {} frames (budget {} MB)", mostResident,
                              options.drawEvery, ResidentBudgetMb));
    const double memoryGrowth = last.residentMb / baseline.residentMb - 1;
    const double objectGrowth = static_cast<double>(last.objects) / static_cast<double>(baseline.objects) - 1;
    verdict.Check(memoryGrowth <= GrowthBudget,
                  fmt::format("resident memory grew {:+.1f}% from {} to {} levels (budget {:.0f}%)", memoryGrowth * 100,
                              baseline.levels, last.levels, GrowthBudget * 100));
    verdict.Check(objectGrowth <= GrowthBudget,
                  fmt::format("live objects grew {:+.1f}% from {} to {} levels (budget {:.0f}%)", objectGrowth * 100,
                              baseline.levels, last.levels, GrowthBudget * 100));
    driver.onFrame = nullptr;
    return verdict.ExitCode();
}

}  // namespace Tolva::BenchModes
