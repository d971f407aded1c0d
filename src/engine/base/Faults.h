// Programming and content errors throw; the engine catches them around each callback, counts them and goes on.
#pragma once

#include <exception>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace Tolva {

class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowFault(fmt::string_view format, fmt::format_args args);

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    ThrowFault(format, fmt::make_format_args(args...));
}

// A precondition. The message says what to put right.
template <class Condition, class... Args>
void Require(const Condition& condition, fmt::format_string<Args...> format, Args&&... args) {
    if (!condition) ThrowFault(format, fmt::make_format_args(args...));
}

namespace Faults {

// Logs and counts a fault. In ordinary play the count stays 0.
void Report(std::string_view what);
// Counts a fault that its catcher writes to the log in a way of its own.
void Note(std::string_view what);
int Count();
const std::string& Last();

// Notes an asset, text id or glyph that was asked for and not found, such as ("sprite", "GoodsAtlas/coin").
void ReportMissing(std::string_view kind, std::string_view name);
const std::set<std::string>& Missing();

void Reset();

// Runs `action`; what it throws is reported instead of passed on. Gives whether it ran to its end.
template <class Action>
bool Guard(Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception& failure) {
        Report(failure.what());
        return false;
    }
}

}  // namespace Faults
}  // namespace Tolva
