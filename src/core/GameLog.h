// The levelled front of the engine's log, for chatty lines.
#pragma once

#include <string>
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
inline void LogWithColor(std::string_view message, std::string_view /*color*/) {
    Log(message);
}
template <class... Args>
void LogFormatWithColor(fmt::format_string<Args...> format, std::string_view /*color*/, Args&&... args) {
    Log(fmt::vformat(format, fmt::make_format_args(args...)));
}
inline std::string_view FmtColor(std::string_view /*color*/, std::string_view msg) {
    return msg;
}

// With `isUpLoad`, copies every line of the engine's log from now on into "output_<local time>.log" in the data
// folder. Nothing in the game turns it on; it is for a developer chasing a fault on a machine without a terminal.
void Init(bool isUpLoad);
const std::string& LogFileSavePath();
// Appends one line to that file; a write that fails keeps the line for the next.
void OnLogCallBack(std::string_view condition, std::string_view stackTrace);

}  // namespace GameLog
}  // namespace Tolva
