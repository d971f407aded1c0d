/*
 * Filters messages by level before they reach the engine's log, and can mirror that log into a
 * file. Init picks the path and registers a receiver, which passes each line it gets to
 * OnLogCallBack; that function gathers text in _logStr and appends it to the file.
 */
#include "core/GameLog.h"

#include <fstream>

#include "engine/assets/Package.h"
#include "engine/base/Clock.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"

namespace Tolva::GameLog {

LogLevel Level = LogLevel::Debug;

namespace {

std::string _logStr;
std::string _logFileSavePath;
const ResetAtShutdown reset{Level, _logStr, _logFileSavePath};

}  // namespace

void Log(std::string_view message) {
    if (Level <= LogLevel::Debug) Log::Info(message);
}

void LogWarning(std::string_view message) {
    if (Level <= LogLevel::Warn) Log::Warning(message);
}

void LogError(std::string_view message) {
    if (Level <= LogLevel::Error) Log::Error(message);
}

void Init(bool isUpLoad) {
    if (!isUpLoad) return;
    const DateTime now = Clock::LocalNow();
    // Hours on the twelve-hour clock, as the file names have always had them.
    const int hour = now.Hour() % 12 == 0 ? 12 : now.Hour() % 12;
    // Hour 0 gives 12 and hour 15 gives 03. The path is set before the receiver, because
    // OnLogCallBack opens it.
    _logFileSavePath =
        fmt::format("{0}/output_{1:04}{2:02}{3:02}{4:02}{5:02}{6:02}.log", Package::DataFolder().string(), now.Year(),
                    now.Month(), now.Day(), hour, now.Minute(), now.Second());
    Log::SetReceiver([](std::string_view line, LogKind) { OnLogCallBack(line, ""); });
}

const std::string& LogFileSavePath() {
    return _logFileSavePath;
}

void OnLogCallBack(std::string_view condition, std::string_view stackTrace) {
    // With an empty stack trace "abc" becomes "abc" and two line breaks, and the write below adds
    // a third.
    _logStr.append(condition).append("\n").append(stackTrace).append("\n");
    std::ofstream file(_logFileSavePath, std::ios::app | std::ios::binary);
    Require(file.good(), "cannot write the log copy {}", _logFileSavePath);
    file << _logStr << '\n';
    Require(file.good(), "cannot write the log copy {}", _logFileSavePath);
    _logStr.clear();
}

}  // namespace Tolva::GameLog
