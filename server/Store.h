// The server's SQLite file and its tables. Times are kept as whole seconds since 1970, in UTC.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/storage/Database.h"

namespace Tolva {

// A caller whose account has been checked.
struct Player {
    int64_t id = 0;
    std::string account;
    std::string zone;  // The edition: "EN", "JP" or "CN".
    std::string name;
    int level = 0;

    bool IsJapanese() const { return zone == "JP"; }
};

class Store : public Database {
public:
    explicit Store(const std::filesystem::path& dataFolder);

    // The one number that a query such as a count gives; 0 when it gives no row.
    int64_t Number(std::string_view sql, Values values = {});

    static int64_t Now();
    static DateTime ToDateTime(int64_t seconds);
};

}  // namespace Tolva
