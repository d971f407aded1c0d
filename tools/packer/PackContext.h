// What the packer's steps share: the sources, the two packages being written, the cache and the list of problems.
// Every operation is safe on any thread.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/packer/ContentCache.h"

namespace Tolva {

// The editions, named as their package folders and as the languages in the sources.
inline constexpr std::array<std::string_view, 2> PackEditions{"en", "jp"};

struct PackOptions {
    std::filesystem::path content;
    std::filesystem::path out;
    std::filesystem::path cache;
    std::string bundleKey;  // Empty for the game's default.
    bool lenient = false;
};

class PackContext {
public:
    explicit PackContext(PackOptions options);

    const PackOptions& Options() const { return options_; }
    const ContentCache& Cache() const { return cache_; }

    // The files below content/<folder> that end in `extension` (".svg"), in name order.
    std::vector<std::filesystem::path> Sources(const std::filesystem::path& folder, std::string_view extension) const;
    // "art/Texture/park" for content/art/Texture/park.svg; with `folder` "art", "Texture/park".
    std::string NameOf(const std::filesystem::path& source, const std::filesystem::path& folder = {}) const;

    // `path` is "Resources/<resource path>.<ext>" or "Files/...". An unchanged file is not touched.
    void Write(std::string_view edition, const std::string& path, std::string_view bytes);
    // One file, linked into both editions.
    void WriteShared(const std::string& path, std::string_view bytes);
    // Whether a step of this run has written it.
    bool Wrote(std::string_view edition, const std::string& path) const;
    std::filesystem::path OutputFile(std::string_view edition, const std::string& path) const;
    // Deletes what earlier runs wrote and this one did not.
    void RemoveStaleOutputs() const;

    // Runs `work` for each source on all cores; what it throws becomes an error of that source.
    void ForEach(std::string_view title, const std::vector<std::filesystem::path>& sources,
                 const std::function<void(const std::filesystem::path&)>& work);

    // `where` is a row, line or name within the file, and may be empty. An error fails the run.
    void Error(const std::filesystem::path& source, std::string_view where, std::string_view what);
    // A reference to something that does not exist: an error, or only a warning in a lenient run.
    void Dangling(const std::filesystem::path& source, std::string_view where, std::string_view what);
    std::set<std::string> Errors() const;
    std::set<std::string> Warnings() const;

private:
    void Note(std::set<std::string>& list, const std::filesystem::path& source, std::string_view where,
              std::string_view what);
    std::filesystem::path Claim(std::string_view edition, const std::string& path);

    PackOptions options_;
    ContentCache cache_;
    mutable std::mutex mutex_;
    std::set<std::filesystem::path> written_;
    std::set<std::string> errors_;
    std::set<std::string> warnings_;
};

// Calls `work` with 0 to count - 1 on all cores, then rethrows the first failure.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace Tolva
