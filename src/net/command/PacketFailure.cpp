/*
 * Writes the error lines for packets that failed to build, read or unpack; it only logs, and
 * leaves rethrowing to the callers.
 */
#include "net/command/PacketFailure.h"

#include <typeinfo>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace Tolva {

void LogPacketFailure(std::string_view where, const std::exception& failure) {
    Log::Error(fmt::format("[ERROR {}] : Error: {}", where, failure.what()));
    // For a polymorphic reference typeid gives the type actually thrown, not std::exception.
    Log::Error(fmt::format("[ERROR {}] : StackTrace: {}", where, TypeName(typeid(failure))));
}

void LogUnreadableMessage(const std::exception& failure) {
    Log::Error(std::string("[ERROR UnpackMessage]") + failure.what());
}

}  // namespace Tolva
