#include "core/GameLog.h"

#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"

namespace Tolva::GameLog {

LogLevel Level = LogLevel::Debug;

namespace {

const ResetAtShutdown reset{Level};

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

}  // namespace Tolva::GameLog
