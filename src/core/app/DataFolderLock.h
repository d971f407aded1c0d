// Keeps a second game off a data folder that a running one uses: both would write the same save and log.
#pragma once

#include <filesystem>

namespace Tolva {

class DataFolderLock {
public:
    // Makes the folder when it is missing. Throws, with a message for the player, when another game holds it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int file_ = -1;
};

}  // namespace Tolva
