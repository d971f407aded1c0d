// The device's store of integers, reals and texts by key. Until it is opened it lives in memory only.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Tolva::Preferences {

// Throws when another game is using the folder. A folder that cannot be written (full, or read-only) is read as it
// stands and left alone: the game goes on with what was saved, and SaveProblem() says why nothing more is kept.
void Open(const std::filesystem::path& dataFolder);
// Flushes, then forgets every value and the save problem's handler.
void Close();

// Stores all changes since the last flush in one step, so a kill leaves all of them or none. When that fails the
// old values stay on disk, one fault is reported, and a later flush tries again. Gives whether all is stored.
bool Flush();

// Empty while changes reach the disk; otherwise why they do not.
std::string SaveProblem();
// Called when saving starts to fail, and at once when it already does. One handler at a time; empty unhooks, and so
// does Close.
void OnSaveProblem(std::function<void(const std::string& problem)> handler);

// A key that holds another kind of value reads as `otherwise`.
int GetInt(std::string_view key, int otherwise = 0);
float GetFloat(std::string_view key, float otherwise = 0);
std::string GetString(std::string_view key, std::string_view otherwise = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
// The value of any kind as text, for tools.
std::string Describe(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace Tolva::Preferences
