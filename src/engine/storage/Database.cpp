/*
 * Wraps one SQLite connection. Run and QueryOne both go through Query, which fetches a prepared
 * statement from a cache keyed by SQL text, binds the values and copies the rows out, so no result
 * depends on the statement afterwards. Statuses pass through Check, which throws with the file's
 * name.
 */
#include "engine/storage/Database.h"

#include <memory>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/Faults.h"

namespace Tolva {
namespace {

constexpr int BusyTimeoutMs = 2000;

template <class T>
T ValueOr(const SqlValue& value, T otherwise) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : otherwise;
}

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive the call.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

SqlValue Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    default:
        // Blobs come here too and are read as text. The text must be fetched before its length,
        // since the conversion can change the number of bytes.
        const unsigned char* text = sqlite3_column_text(statement, index);
        return std::string(text, text + sqlite3_column_bytes(statement, index));
    }
}

// "file:" with the path, its characters that a URI gives a meaning to escaped, and the read-only parameters.
std::string ReadOnlyUri(std::string_view path, bool frozen) {
    // For example, "a#1.db" becomes "file:a%231.db?mode=ro"; unescaped, the name would end at the
    // "#".
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri + (frozen ? "?mode=ro&immutable=1" : "?mode=ro");
}

}  // namespace

int64_t SqlRow::Long(size_t column) const {
    return ValueOr<int64_t>(columns.at(column), 0);
}

double SqlRow::Real(size_t column) const {
    // A whole number is accepted as a real, so 3 reads as 3.0. Long does not do the reverse: 2.5
    // reads as 0.
    return ValueOr(columns.at(column), static_cast<double>(Long(column)));
}

std::string SqlRow::Text(size_t column) const {
    return ValueOr<std::string>(columns.at(column), "");
}

Database::Database(const std::filesystem::path& file, Access access) : name_(file.string()) {
    try {
        if (access == Access::ReadWrite) {
            Check(sqlite3_open(name_.c_str(), &handle_));
        } else {
            const std::string uri = ReadOnlyUri(name_, access == Access::Frozen);
            const int status = sqlite3_open_v2(uri.c_str(), &handle_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            Check(status);
        }
        sqlite3_busy_timeout(handle_, BusyTimeoutMs);
        if (access == Access::ReadWrite) {
            RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
        }
    } catch (...) {
        // The destructor does not run when a constructor throws, and SQLite usually gives a handle
        // to close even when opening fails.
        Close();
        throw;
    }
}

Database::~Database() {
    Close();
}

void Database::Close() {
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // some.
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(handle_);
}

void Database::RunScript(const std::string& sql) {
    Check(sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr));
}

int Database::Run(std::string_view sql, Values values) {
    Query(sql, values);
    // SQLite counts the latest INSERT, UPDATE or DELETE, so the number has a meaning only after
    // one of these.
    return sqlite3_changes(handle_);
}

std::vector<SqlRow> Database::Query(std::string_view sql, Values values) {
    // The pointer's deleter resets the statement instead of freeing it, so it returns to the cache
    // ready for reuse, also when something below throws.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(Prepared(sql), sqlite3_reset);
    const size_t wanted = sqlite3_bind_parameter_count(statement.get());
    // Bindings survive a reset, so with too few values an old one would be used again.
    Require(values.size() == wanted, "\"{}\" takes {} values", sql, wanted);
    int index = 0;
    for (const SqlValue& value : values) Check(Bind(statement.get(), ++index, value));

    std::vector<SqlRow> rows;
    int status;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement.get()); ++i)
            row.columns.push_back(Column(statement.get(), i));
    }
    Check(status);
    return rows;
}

std::optional<SqlRow> Database::QueryOne(std::string_view sql, Values values) {
    std::vector<SqlRow> rows = Query(sql, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

int64_t Database::LastInsertId() const {
    return sqlite3_last_insert_rowid(handle_);
}

void Database::Transaction(const std::function<void()>& work) {
    // The outermost savepoint acts as a transaction. Nested ones share the name, and SQLite picks
    // the most recent, so an inner failure undoes only the inner work. ROLLBACK TO keeps the
    // savepoint open, hence the RELEASE after it.
    Run("SAVEPOINT work");
    try {
        work();
        Run("RELEASE work");
    } catch (...) {
        // Fails harmlessly where SQLite has already rolled back by itself.
        sqlite3_exec(handle_, "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* Database::Prepared(std::string_view sql) {
    if (const auto found = statements_.find(sql); found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    // Throws before the emplace, so SQL that does not compile is never cached.
    Check(sqlite3_prepare_v2(handle_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    return statements_.emplace(sql, statement).first->second;
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) Fail("{}: {}", name_, sqlite3_errmsg(handle_));
}

}  // namespace Tolva
