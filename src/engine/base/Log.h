// The engine's log: one size-capped file, optionally the terminal, a receiver hook and listeners. Safe on any thread.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace Tolva {

enum class LogKind { Info, Warning, Error, Exception };

// Lines are taken as they are, never as format strings: build them with fmt::format.
namespace Log {

using Receiver = std::function<void(std::string_view line, LogKind kind)>;

void Write(LogKind kind, std::string_view line);
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

// A file that outgrows the cap is renamed to "<name>.old" and begun anew. An empty path closes the file.
void OpenFile(const std::filesystem::path& file);
void EchoToTerminal(bool echo);

// One receiver at a time; an empty one unhooks. It hears only lines written on the thread that set it.
void SetReceiver(Receiver receiver);
// Listeners hear every line beside the receiver, in the order they were added, on the thread that added them.
// Gives the id that removes it.
int AddListener(Receiver listener);
void RemoveListener(int id);

}  // namespace Log
}  // namespace Tolva
