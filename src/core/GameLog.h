// The levelled front of the engine's log, for chatty lines.
#pragma once

#include <string_view>

#include <fmt/format.h>

namespace Tolva {

// A line is written while the level is at most its own, so ShutDown writes everything.
enum class LogLevel { ShutDown = 0, Debug = 1, Warn = 2, Error = 3 };

namespace GameLog {

extern LogLevel Level;

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::vformat(format, fmt::make_format_args(args...)));
}

// The log has no colours; these mark a line's kind for the reader of the code.
inline void LogGreen(std::string_view message) {
    Log(message);
}
inline void LogYellow(std::string_view message) {
    Log(message);
}

}  // namespace GameLog
}  // namespace Tolva
