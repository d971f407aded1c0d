/*
 * Reads, writes and lists files through std::filesystem, giving failures as faults or as empty
 * results.
 */
#include "engine/base/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>

#include <unistd.h>

#include "engine/base/Faults.h"

namespace Tolva {

namespace fs = std::filesystem;

bool Files::Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::optional<std::string> Files::TryRead(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // The stream must deliver all `size` bytes: a file that has shrunk since it was measured gives
    // nothing, while an empty file gives an empty string.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

std::string Files::Read(const fs::path& file) {
    auto bytes = TryRead(file);
    if (!bytes) Fail("{}: cannot be read", file.string());
    return std::move(*bytes);
}

void Files::Write(const fs::path& file, std::string_view bytes) {
    static std::atomic<int> drafts;
    // The process id and the counter keep the drafts of parallel writers apart: the first one for
    // save.json in process 42 is save.json.42-1.part. It lies beside the target because a rename
    // cannot cross file systems.
    const fs::path draft = fmt::format("{}.{}-{}.part", file.string(), getpid(), ++drafts);
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);

    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), bytes.size());
    stream.close();
    // Closing flushes the stream, so a late write error shows here too and keeps an incomplete
    // draft from replacing the file.
    if (stream && std::rename(draft.c_str(), file.c_str()) == 0) return;

    // Taken before the removal below, which may change errno.
    const std::string reason = std::strerror(errno);
    fs::remove(draft, error);
    Fail("{}: cannot be written: {}", file.string(), reason);
}

std::vector<fs::path> Files::List(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

bool Files::IsContained(std::string_view relativePath) {
    const fs::path path(relativePath);
    // The search compares whole parts of the path, so "a/../b" is refused while "a..b/c" passes.
    return !path.empty() && path.is_relative() && relativePath.find('\0') == relativePath.npos &&
           std::ranges::find(path, "..") == path.end();
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "tolva-XXXXXX";
    // mkdtemp replaces the six X in place, so afterwards `name` holds the path of the folder it
    // made.
    Require(mkdtemp(name.data()), "{}: cannot be made", name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace Tolva
