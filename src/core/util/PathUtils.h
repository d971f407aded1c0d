// Where a named file is found. Files of the package and of the data folder are read as plain paths.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace Tolva {
namespace PathUtils {

std::string GetPersistentPath(std::string_view path);
std::string SteamingAssetsPath(std::string_view path);
// On the desktop a path is its own address, whatever its prefix.
std::string GetWWWPath(std::string_view path);
// A downloaded copy in the data folder takes precedence over the packed file.
std::string WebPath(std::string_view uri);
// The downloaded copies that WebPath has handed out.
const std::set<std::string>& PersistentPathDict();
// Without its last "." and what follows.
std::string GetAssetName(std::string_view resName);

}  // namespace PathUtils

namespace Global {
using PathUtils::WebPath;
}

}  // namespace Tolva
