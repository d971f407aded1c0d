/*
 * Stores each line in a file and, if asked, on the terminal, then passes it to the receiver and
 * listeners. One mutex guards the file, its path and the echo flag for all threads. Receivers are
 * kept per thread and hear just the lines written on the thread that registered them; they run
 * after the mutex is released, so they may log too.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace Tolva::Log {
namespace {

constexpr std::streamoff MaxFileBytes = 1 << 20;
// Indexed by the number of the LogKind, so the letters must keep its order.
constexpr std::array KindLetters{'I', 'W', 'E', 'X'};

std::mutex mutex;
std::filesystem::path filePath;
std::ofstream fileStream;
bool echoToTerminal = false;

thread_local Receiver currentReceiver;
thread_local std::vector<std::pair<int, Receiver>> listeners;
thread_local int lastListener = 0;

void RotateIfFull() {
    // Needs the mutex held by the caller. The check precedes the write, so the file can pass the
    // limit by one entry.
    if (fileStream.tellp() < MaxFileBytes) return;
    fileStream.close();
    std::error_code ignored;
    std::filesystem::rename(filePath, std::filesystem::path(filePath) += ".old", ignored);
    fileStream.open(filePath, std::ios::trunc);
}

void Store(LogKind kind, std::string_view line) {
    const std::string entry = fmt::format("{} {}\n", KindLetters.at(static_cast<size_t>(kind)), line);
    const std::scoped_lock lock(mutex);
    if (echoToTerminal) std::fputs(entry.c_str(), stderr);
    if (!fileStream.is_open()) return;
    RotateIfFull();
    fileStream << entry << std::flush;
}

void Tell(const Receiver& receiver, std::string_view line, LogKind kind) {
    try {
        receiver(line, kind);
    } catch (const std::exception& failure) {
        // Calls Store, not Write, so that the failure is not passed to the receivers; the
        // remaining ones still get the line.
        Store(LogKind::Exception, failure.what());
    }
}

}  // namespace

void Write(LogKind kind, std::string_view line) {
    Store(kind, line);

    // A receiver that logs must not hear itself.
    thread_local bool receiving = false;
    if (receiving || (!currentReceiver && listeners.empty())) return;
    receiving = true;
    // Copied first: a receiver may replace itself or the listeners.
    if (currentReceiver) Tell(Receiver(currentReceiver), line, kind);
    for (const auto& [id, listener] : std::vector(listeners)) Tell(listener, line, kind);
    receiving = false;
}

void Info(std::string_view line) {
    Write(LogKind::Info, line);
}
void Warning(std::string_view line) {
    Write(LogKind::Warning, line);
}
void Error(std::string_view line) {
    Write(LogKind::Error, line);
}

void OpenFile(const std::filesystem::path& file) {
    const std::scoped_lock lock(mutex);
    fileStream.close();
    filePath = file;
    // `ate` puts the position at the end at once, so that tellp counts what the file already
    // holds. With an empty path no file is open and Store skips it.
    if (!file.empty()) fileStream.open(file, std::ios::app | std::ios::ate);
}

void EchoToTerminal(bool echo) {
    const std::scoped_lock lock(mutex);
    echoToTerminal = echo;
}

void SetReceiver(Receiver receiver) {
    currentReceiver = std::move(receiver);
}

int AddListener(Receiver listener) {
    // Ids rise within a thread and are not reused; a listener must be removed on the thread that
    // added it.
    listeners.emplace_back(++lastListener, std::move(listener));
    return lastListener;
}

void RemoveListener(int id) {
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Tolva::Log
