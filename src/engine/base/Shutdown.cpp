/*
 * Collects reset functions and runs them in the order they were registered; the list stays filled,
 * so RunAll can serve several shutdowns.
 */
#include "engine/base/Shutdown.h"

#include <vector>

namespace Tolva {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void ResetAtShutdown::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetAtShutdown::RunAll() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace Tolva
