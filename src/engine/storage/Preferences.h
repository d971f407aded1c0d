// The device's store of integers, reals and texts by key. Until it is opened it lives in memory only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tolva::Preferences {

// Throws when the folder cannot be written or another game is using it.
void Open(const std::filesystem::path& dataFolder);
// Flushes, then forgets every value.
void Close();

// Stores all changes since the last flush in one step, so a kill leaves all of them or none. When that fails the
// old values stay on disk, one fault is reported, and a later flush tries again. Gives whether all is stored.
bool Flush();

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
