// What every measurement of the benchmark prints: each figure on a line of its own, checked against its budget.
#pragma once

#include <string>
#include <vector>

namespace Tolva {

// Of a run of frame times, in milliseconds.
struct Spread {
    size_t count = 0;
    double mean = 0;
    double p99 = 0;
    double max = 0;
};
Spread SpreadOf(std::vector<float> times);

// Collects the checks of one mode; the process exits with 1 when any figure is over its budget.
class Verdict {
public:
    // "ok   ..." or "OVER ...".
    void Check(bool passed, const std::string& line);
    // A figure that has no budget of its own.
    void Note(const std::string& line);
    bool Passed() const { return passed_; }
    int ExitCode() const { return passed_ ? 0 : 1; }

private:
    bool passed_ = true;
};

}  // namespace Tolva
