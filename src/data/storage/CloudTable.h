// The cloud's table of player documents, as far as the game needs it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tolva {

// Completions run on the main thread, once each, whatever happens. `error` is empty on success.
class CloudTable {
public:
    static constexpr std::string_view Name = "OfficialMatchRoleTabel";

    using Saved = std::function<void(const std::string& error)>;
    using Loaded = std::function<void(const std::optional<std::string>& document, const std::string& error)>;

    virtual ~CloudTable() = default;

    // `document` is a JSON object whose member "accoundStr" is `key`.
    virtual void Save(const std::string& key, const std::string& document, Saved done) = 0;
    // With no document and no error, the table has none under the key.
    virtual void Load(const std::string& key, Loaded done) = 0;
};

}  // namespace Tolva
