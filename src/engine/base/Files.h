// Whole files as strings. What fails throws an error that names the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva {

namespace Files {

bool Exists(const std::filesystem::path& file);
std::string Read(const std::filesystem::path& file);
std::optional<std::string> TryRead(const std::filesystem::path& file);
// Makes missing folders, and replaces the file in one step: a reader sees the old bytes or the new.
void Write(const std::filesystem::path& file, std::string_view bytes);
// Every file at any depth, in name order; with an extension (".json") only those. A missing folder is empty.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension = "");
// Whether a name from outside stays below the folder it is joined to.
bool IsContained(std::string_view relativePath);

}  // namespace Files

// A fresh folder that is removed, with all it holds, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace Tolva
