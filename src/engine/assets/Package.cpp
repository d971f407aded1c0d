/*
 * Builds paths under one edition folder that is kept, with the data folder, in two file-level
 * variables. Open fills both, and until it runs they are empty, so the paths come out relative.
 * Resource and File share one containment check, and LoadText finds its file through Resource.
 */
#include "engine/assets/Package.h"

#include "engine/base/Faults.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace Tolva::Package {
namespace {

std::filesystem::path edition;
std::filesystem::path data;

std::filesystem::path Below(std::string_view folder, std::string_view name) {
    // An empty name skips the check and gives the folder itself. Anything else is checked before
    // it is joined.
    Require(name.empty() || Files::IsContained(name), "\"{}\" is not a path inside the package", name);
    return edition / folder / name;
}

}  // namespace

void Open(const std::filesystem::path& editionFolder, const std::filesystem::path& dataFolder) {
    edition = editionFolder;
    data = dataFolder;
}

std::filesystem::path Resource(std::string_view resourcePath, std::string_view extension) {
    return Below("Resources", std::string(resourcePath).append(extension));
}

std::filesystem::path File(std::string_view name) {
    return Below("Files", name);
}

const std::filesystem::path& EditionFolder() {
    return edition;
}

const std::filesystem::path& DataFolder() {
    return data;
}

std::optional<std::string> LoadText(std::string_view resourcePath) {
    const auto text = Files::TryRead(Resource(resourcePath, ".txt"));
    if (!text) return std::nullopt;
    return std::string(WithoutByteOrderMark(*text));
}

}  // namespace Tolva::Package
