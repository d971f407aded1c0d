/*
 * Claims the data folder by holding an exclusive flock on "game.lock" while the object lives. The
 * lock counts, not the file, so one left behind by an earlier run blocks nobody.
 */
#include "core/app/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Faults.h"

namespace Tolva {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path lock = folder / "game.lock";
    file_ = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    Require(file_ >= 0, "cannot use the data folder {}: {}", folder.string(), std::strerror(errno));
    if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
    // A constructor that throws gets no destructor call, so the descriptor is closed here.
    close(file_);
    file_ = -1;
    Fail(
        "Tolva is already running on the data folder {}. Close that game first, or give this one another folder "
        "with --data.",
        folder.string());
}

DataFolderLock::~DataFolderLock() {
    if (file_ >= 0) close(file_);
}

}  // namespace Tolva
