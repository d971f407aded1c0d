// The error lines with which both packet formats report a packet that could not be built or read, or a message
// whose JSON is not what its command answers.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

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

void LogUnreadableMessage(const std::exception& failure);

// Reads the JSON of an answer as a T, where null fills only a text, a list or what may be left out; a null in a number,
// a date or a list's element fails as a value of another kind does.
template <class T>
T ReadAnswerText(std::string_view json) {
    return FromJson<T>(json, JsonNulls::OnlyInTextsAndLists);
}

// Reads the JSON of a message as a T, nothing for the text "null"; a failure is logged and passed on.
template <class T>
std::optional<T> ReadPacketText(const std::string& json) {
    try {
        return ReadAnswerText<std::optional<T>>(json);
    } catch (const Fault& failure) {
        LogUnreadableMessage(failure);
        throw;
    }
}

}  // namespace Tolva
