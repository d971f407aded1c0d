// Keeps the results of slow work under a hash of everything that went into them. Packers may share one folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Tolva {

class ContentCache {
public:
    explicit ContentCache(std::filesystem::path folder);

    // `inputs` is everything the result depends on: the source's bytes, and a version word for the code that makes it.
    // When several threads or packers ask at once, one makes the result and the others wait for it.
    std::string Get(std::string_view inputs, const std::function<std::string()>& make) const;
    // For outside programs: `make` is given an empty folder to work in, which is deleted afterwards.
    std::string GetUsingFolder(std::string_view inputs,
                               const std::function<std::string(const std::filesystem::path&)>& make) const;

private:
    std::filesystem::path folder_;
};

}  // namespace Tolva
