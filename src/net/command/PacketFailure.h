// The two error lines with which both packet formats report a packet that could not be built or read.
#pragma once

#include <exception>
#include <string_view>

namespace Tolva {

// `where` is "sendNetHttpPacket" or "getNetHttpPacket". The second line names the kind of failure, since C++ gives
// no stack trace.
void LogPacketFailure(std::string_view where, const std::exception& failure);

// Runs `write` and gives its text; a failure is logged and passed on.
template <class Write>
auto WritePacketText(Write&& write) {
    try {
        return write();
    } catch (const std::exception& failure) {
        LogPacketFailure("sendNetHttpPacket", failure);
        throw;
    }
}

}  // namespace Tolva
