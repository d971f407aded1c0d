// One SQLite file in WAL mode. Values are always bound, never spliced into SQL. For one thread at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Tolva {

using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;

struct SqlRow {
    std::vector<SqlValue> columns;

    // NULL, or a value of another kind, reads as 0 or as empty text.
    int Int(size_t column) const { return static_cast<int>(Long(column)); }
    int64_t Long(size_t column) const;
    double Real(size_t column) const;
    std::string Text(size_t column) const;
};

// Every failure throws an error that names the file.
class Database {
public:
    using Values = std::initializer_list<SqlValue>;

    // ReadOnly leaves the file and its folder alone, for a folder that cannot be written; Frozen also takes the file
    // to be the whole store, for when even the WAL's index cannot be made, so what the WAL holds goes unread.
    enum class Access { ReadWrite, ReadOnly, Frozen };

    // Makes the file when it is missing; ":memory:" is a store that is not kept.
    explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Several statements without values, such as a schema.
    void RunScript(const std::string& sql);
    // One statement with a "?" for each value. Gives the number of rows changed.
    int Run(std::string_view sql, Values values = {});
    std::vector<SqlRow> Query(std::string_view sql, Values values = {});
    std::optional<SqlRow> QueryOne(std::string_view sql, Values values = {});
    int64_t LastInsertId() const;

    // All of `work` is kept or, when it throws, none. May be nested.
    void Transaction(const std::function<void()>& work);

private:
    sqlite3_stmt* Prepared(std::string_view sql);
    void Check(int status) const;
    void Close();

    std::string name_;
    sqlite3* handle_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

}  // namespace Tolva
