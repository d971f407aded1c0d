/*
 * Stores each result in a file named by the MD5 of its inputs and runs the maker only when that
 * file is absent, under an exclusive lock on a second file beside it. GetUsingFolder is Get with a
 * scratch folder wrapped round the maker, so a hit touches no folder, and the lock held by Get
 * keeps two makers out of the same one.
 */
#include "tools/packer/ContentCache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Codec.h"
#include "engine/base/Faults.h"
#include "engine/base/Files.h"

namespace Tolva {

namespace fs = std::filesystem;

namespace {

class FileLock {
public:
    explicit FileLock(const fs::path& file) : descriptor_(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        Require(descriptor_ >= 0 && flock(descriptor_, LOCK_EX) == 0, "Cannot lock {}", file.string());
    }
    FileLock(const FileLock&) = delete;
    // Closing the descriptor also gives up the flock.
    ~FileLock() { close(descriptor_); }

private:
    int descriptor_;
};

}  // namespace

ContentCache::ContentCache(fs::path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
}

std::string ContentCache::Get(std::string_view inputs, const std::function<std::string()>& make) const {
    const fs::path file = folder_ / Codec::Md5(inputs);
    if (fs::exists(file)) return Files::Read(file);

    const fs::path lockFile = file.string() + ".lock";
    const FileLock lock(lockFile);
    // The previous holder of the lock may have made the result while this caller waited.
    if (fs::exists(file)) return Files::Read(file);
    std::string result = make();
    Files::Write(file, result);
    fs::remove(lockFile);
    return result;
}

std::string ContentCache::GetUsingFolder(std::string_view inputs,
                                         const std::function<std::string(const fs::path&)>& make) const {
    return Get(inputs, [&] {
        const fs::path scratch = fs::absolute(folder_ / (Codec::Md5(inputs) + ".work"));
        // A maker that threw has left its folder behind, so clear it first.
        fs::remove_all(scratch);
        fs::create_directory(scratch);
        std::string result = make(scratch);
        fs::remove_all(scratch);
        return result;
    });
}

}  // namespace Tolva
