/*
 * Turns sources into files of the two editions and keeps count of what this run has made. Both
 * ways of writing go through Claim, which records the path in written_; RemoveStaleOutputs later
 * deletes the files that are not recorded there, so it has to come after the last write. One mutex
 * guards written_ and the two lists of problems, while the file contents are written outside it.
 * ForEach and ParallelFor spread the work over threads.
 */
#include "tools/packer/PackContext.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <unistd.h>

#include "engine/base/Faults.h"
#include "engine/base/Files.h"

namespace Tolva {

namespace fs = std::filesystem;

// cache_ reads options_, not the parameter, which has been moved from by then. This needs options_
// to be declared before cache_.
PackContext::PackContext(PackOptions options) : options_(std::move(options)), cache_(options_.cache) {}

std::vector<fs::path> PackContext::Sources(const fs::path& folder, std::string_view extension) const {
    // An absolute `folder` replaces the content path in this join, so files elsewhere can be
    // listed too.
    return Files::List(options_.content / folder, extension);
}

std::string PackContext::NameOf(const fs::path& source, const fs::path& folder) const {
    // Only the last extension goes: text/menu.en.txt with `folder` "text" gives "menu.en".
    return source.lexically_relative(options_.content / folder).replace_extension().generic_string();
}

fs::path PackContext::OutputFile(std::string_view edition, const std::string& path) const {
    // The normal form makes "a/../b" and "b" one entry in written_, and lets directory entries be
    // compared with it.
    return (options_.out / edition / path).lexically_normal();
}

fs::path PackContext::Claim(std::string_view edition, const std::string& path) {
    const fs::path file = OutputFile(edition, path);
    const std::lock_guard lock(mutex_);
    Require(written_.insert(file).second, "{} is made by two sources", path);
    fs::create_directories(file.parent_path());
    return file;
}

void PackContext::Write(std::string_view edition, const std::string& path, std::string_view bytes) {
    // Claim before comparing: an unchanged file must be recorded as well, or RemoveStaleOutputs
    // would delete it.
    const fs::path file = Claim(edition, path);
    if (fs::exists(file) && fs::file_size(file) == bytes.size() && Files::Read(file) == bytes) return;
    Files::Write(file, bytes);
}

void PackContext::WriteShared(const std::string& path, std::string_view bytes) {
    Write(PackEditions[0], path, bytes);
    const fs::path original = OutputFile(PackEditions[0], path);
    const fs::path link = Claim(PackEditions[1], path);
    std::error_code failure;
    // Already linked by an earlier run. When the link does not exist yet, the call fails, gives
    // false, and the error is ignored.
    if (fs::equivalent(original, link, failure)) return;
    fs::remove(link);
    fs::create_hard_link(original, link, failure);
    // Some file systems have no hard links; a copy serves there.
    if (failure) fs::copy_file(original, link);
}

// A path counts from the moment it is claimed, which is before its bytes are written, so ask only
// about steps that have finished.
bool PackContext::Wrote(std::string_view edition, const std::string& path) const {
    const std::lock_guard lock(mutex_);
    return written_.contains(OutputFile(edition, path));
}

void PackContext::RemoveStaleOutputs() const {
    const std::lock_guard lock(mutex_);
    // Files are collected first and removed after the walk, because deleting while iterating
    // leaves it unspecified what the iterator still visits.
    std::vector<fs::path> stale;
    for (const std::string_view edition : PackEditions) {
        fs::create_directories(options_.out / edition);
        for (const auto& entry : fs::recursive_directory_iterator(options_.out / edition)) {
            if (!entry.is_directory() && !written_.contains(entry.path().lexically_normal())) stale.push_back(entry);
        }
    }
    for (const fs::path& file : stale) fs::remove(file);
}

void PackContext::ForEach(std::string_view title, const std::vector<fs::path>& sources,
                          const std::function<void(const fs::path&)>& work) {
    const bool showProgress = isatty(STDERR_FILENO);
    std::atomic<size_t> done = 0;
    ParallelFor(sources.size(), [&](size_t index) {
        try {
            work(sources[index]);
        } catch (const std::exception& failure) {
            // One bad source does not stop the others.
            Error(sources[index], "", failure.what());
        }
        if (showProgress) fmt::print(stderr, "\r\033[K{} {}/{}", title, ++done, sources.size());
    });
    if (showProgress) fmt::print(stderr, "\r\033[K");
}

void PackContext::Note(std::set<std::string>& list, const fs::path& source, std::string_view where,
                       std::string_view what) {
    const fs::path relative = source.lexically_relative(options_.content);
    // The relative path is empty when none can be formed, and starts with ".." for a source
    // outside the content folder. Such sources are shown with their full path.
    const bool inContent = !relative.empty() && !relative.string().starts_with("..");
    const std::lock_guard lock(mutex_);
    // The lists are sets, so the same problem noted twice appears once, in an order that does not
    // depend on the threads.
    list.insert(
        fmt::format("{}: {}{}{}", (inContent ? relative : source).string(), where, where.empty() ? "" : ": ", what));
}

void PackContext::Error(const fs::path& source, std::string_view where, std::string_view what) {
    Note(errors_, source, where, what);
}

void PackContext::Dangling(const fs::path& source, std::string_view where, std::string_view what) {
    Note(options_.lenient ? warnings_ : errors_, source, where, what);
}

std::set<std::string> PackContext::Errors() const {
    const std::lock_guard lock(mutex_);
    return errors_;
}

std::set<std::string> PackContext::Warnings() const {
    const std::lock_guard lock(mutex_);
    return warnings_;
}

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // One slot for each index, so threads can store failures without a lock. A failure does not
    // stop the remaining items.
    std::vector<std::exception_ptr> failures(count);
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> workers;
    // Starts at 1 because the calling thread drains too: 3 items on 8 cores make 2 workers. If the
    // number of cores is unknown it is 0, and the caller does everything.
    for (size_t i = 1; i < std::min<size_t>(count, std::thread::hardware_concurrency()); ++i) {
        workers.emplace_back(drain);
    }
    drain();
    // Destroying the jthreads joins them; until then `failures` may still be written to.
    workers.clear();
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace Tolva
