// The kinds of file that the game loads and downloads.
#pragma once

#include <string>
#include <string_view>

namespace Tolva {

enum class DownLoadType { Default = -1, Textur2D = 0, AssetBundle = 1, AudioClip = 2 };

// Follows a bundle's name in the name of its file in the package.
inline constexpr std::string_view BundleFileSuffix = "_android.ab";

// Whether a name from outside is that of one file, and so cannot lead out of the folder it is joined to.
bool IsPlainFileName(std::string_view name);

namespace Global {

// Pictures and sounds get their extension; a bundle's name stays as it is.
std::string FileExtendedName(std::string_view name, DownLoadType type);

}  // namespace Global
}  // namespace Tolva
