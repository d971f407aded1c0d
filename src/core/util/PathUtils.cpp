/*
 * Turns relative names into paths in the data folder or the package. WebPath chooses between the
 * two and records the downloaded copies it returns.
 */
#include "core/util/PathUtils.h"

#include "engine/assets/Package.h"
#include "engine/base/Faults.h"
#include "engine/base/Files.h"
#include "engine/base/Shutdown.h"

namespace Tolva::PathUtils {

std::string GetPersistentPath(std::string_view path) {
    // Checked before the join, since a name with ".." could otherwise lead out of the data folder;
    // WebPath passes through here too.
    Require(Files::IsContained(path), "\"{}\" would leave the data folder", path);
    return Package::DataFolder() / path;
}

std::string SteamingAssetsPath(std::string_view path) {
    return Package::File(path);
}

namespace {

std::set<std::string> persistentPaths;
const ResetAtShutdown reset{persistentPaths};

}  // namespace

std::string GetWWWPath(std::string_view path) {
    return std::string(path);
}

std::string WebPath(std::string_view uri) {
    const std::string downloaded = GetPersistentPath(uri);
    if (!Files::Exists(downloaded)) return SteamingAssetsPath(uri);
    persistentPaths.insert(downloaded);
    return GetWWWPath(downloaded);
}

const std::set<std::string>& PersistentPathDict() {
    return persistentPaths;
}

std::string GetAssetName(std::string_view resName) {
    // Without a dot, rfind gives npos and the whole name is kept; "a.b.png" gives "a.b".
    return std::string(resName.substr(0, resName.rfind('.')));
}

}  // namespace Tolva::PathUtils
