#include "core/util/PathUtils.h"

#include "engine/assets/Package.h"
#include "engine/base/Faults.h"
#include "engine/base/Files.h"

namespace Tolva::PathUtils {

std::string GetPersistentPath(std::string_view path) {
    Require(Files::IsContained(path), "\"{}\" would leave the data folder", path);
    return Package::DataFolder() / path;
}

std::string SteamingAssetsPath(std::string_view path) {
    return Package::File(path);
}

std::string WebPath(std::string_view uri) {
    const std::string downloaded = GetPersistentPath(uri);
    return Files::Exists(downloaded) ? downloaded : SteamingAssetsPath(uri);
}

std::string GetAssetName(std::string_view resName) {
    return std::string(resName.substr(0, resName.rfind('.')));
}

}  // namespace Tolva::PathUtils
