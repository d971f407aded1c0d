// Where the installed files of the running edition are, and where the game may write.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Package {

void Open(const std::filesystem::path& editionFolder, const std::filesystem::path& dataFolder);

// These two give a path whether or not it exists, and throw for a name that would leave their folder.
// An asset by resource path: Resource("Prefabs/UI/BoxMessageWindow", ".xml").
std::filesystem::path Resource(std::string_view resourcePath, std::string_view extension);
// A loose file, such as a bundle or the start movie: File("ResFormal/ResourcesAB_android.ab").
std::filesystem::path File(std::string_view name);

const std::filesystem::path& EditionFolder();
const std::filesystem::path& DataFolder();

// The ".txt" resource at that path, without a byte order mark; nothing when it is missing.
std::optional<std::string> LoadText(std::string_view resourcePath);

}  // namespace Tolva::Package
