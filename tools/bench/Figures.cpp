/*
 * Reduces a run of times to its spread, and prints each figure at once while folding every check
 * into one pass flag.
 */
#include "tools/bench/Figures.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace Tolva {

Spread SpreadOf(std::vector<float> times) {
    if (times.empty()) return {};
    std::ranges::sort(times);
    // The index rounds down: 200 times give index 198, the second largest.
    return {.count = times.size(),
            .mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size()),
            .p99 = times[times.size() * 99 / 100],
            .max = times.back()};
}

void Verdict::Check(bool passed, const std::string& line) {
    std::printf("%s %s\n", passed ? "ok  " : "OVER", line.c_str());
    std::fflush(stdout);
    passed_ &= passed;
}

void Verdict::Note(const std::string& line) {
    std::printf("     %s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace Tolva
