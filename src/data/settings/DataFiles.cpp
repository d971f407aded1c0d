#include "data/settings/DataFiles.h"

#include <filesystem>

#include "core/resources/DownLoadType.h"
#include "engine/assets/Package.h"

namespace Tolva::Global {

bool CheckFile(std::string_view, std::string_view FileName) {
    // A name from the manifest must not look outside the folder.
    return IsPlainFileName(FileName) && std::filesystem::is_regular_file(Package::DataFolder() / FileName);
}

}  // namespace Tolva::Global
