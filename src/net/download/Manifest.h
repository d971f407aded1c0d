// The resource host's list of downloadable files, and the choice between a local copy and a download.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/resources/DownLoadType.h"

namespace Tolva {

struct FileMd5Data {
    std::string FileName;  // Without its extension.
    DownLoadType Type = DownLoadType::Textur2D;
    std::string FilePath;  // Below the resource address.
    std::string MD5;
    float Size = 0;  // Bytes.
};

using Manifest = std::map<std::string, FileMd5Data, std::less<>>;

namespace Global {

extern Manifest CacheFileMd5;
// Replaces the entries. On a fault it logs, keeps the entries before it, and gives false.
bool LoadResXmlConfig(std::string_view xml);
std::optional<FileMd5Data> GetCacheFileMd5(std::string_view FileName);

// A second list, whose paths and digests are kept as the manifest has them.
extern Manifest CacheResFileMd5;
bool LoadResFileMd5XmlConfig(std::string_view xml);
std::optional<FileMd5Data> GetCacheResFileMd5(std::string_view FileName);

// The path of the local copy; empty when there is none.
std::string CheckFile(std::string_view FileName, DownLoadType Type);
std::string CaclFileMD5(const std::filesystem::path& path);
// The path of an up-to-date local copy; otherwise, with `save` set, the address to download it from.
std::string CalcCheckFileUrl(const FileMd5Data& entry, bool& save);

}  // namespace Global
}  // namespace Tolva
