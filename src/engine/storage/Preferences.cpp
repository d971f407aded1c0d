/*
 * Keeps all preferences in a map in memory, which the getters and setters work on alone. Changed
 * and deleted keys are noted in a set, and Flush writes just those to SQLite in one transaction.
 * Open locks the folder before it loads the table. When there is no `disk`, because nothing was
 * opened or the folder could only be read, values still work but live in memory only.
 */
#include "engine/storage/Preferences.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Faults.h"
#include "engine/storage/Database.h"

namespace Tolva::Preferences {
namespace {

// Another game has the folder: nothing of it may be touched, not even read, since it is changing.
class FolderInUse : public Fault {
public:
    using Fault::Fault;
};

// The system lets go of the lock when the process ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder) {
        // A failure here is not lost: opening the lock file below then fails as well and reports
        // why.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        // O_CLOEXEC keeps the descriptor out of programs started from here, which would otherwise
        // go on holding the lock.
        file_ = open((folder / "game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file_ < 0) Fail("The data folder {} cannot be written: {}", folder.string(), std::strerror(errno));
        if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
        // Closed by hand, since the destructor does not run after a throwing constructor.
        close(file_);
        throw FolderInUse(fmt::format("Another game is already running on the data folder {}", folder.string()));
    }
    ~FolderLock() { close(file_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int file_;
};

struct Disk {
    explicit Disk(const std::filesystem::path& folder) : lock(folder), database(folder / "preferences.db") {}

    // Declared before the database, so the lock is taken before the file is opened and let go only
    // after it is closed.
    FolderLock lock;
    Database database;
    bool failing = false;
};

std::unique_ptr<Disk> disk;
// Set while nothing reaches the disk: when the folder could only be read, or a flush fails.
std::string problem;
std::function<void(const std::string&)> problemHandler;
std::map<std::string, SqlValue, std::less<>> values;
std::set<std::string> changedKeys;

// Null both for a missing key and for a value of another kind. The pointer leads into the map, so
// it holds only until that key is changed or erased.
template <class T>
const T* Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, SqlValue value) {
    SqlValue& stored = values[std::string(key)];
    // An equal value marks nothing for the next flush. A new key starts as NULL, which equals no
    // integer, real or text, so it is always marked.
    if (stored == value) return;
    stored = std::move(value);
    changedKeys.emplace(key);
}

void StoreChanges() {
    for (const std::string& key : changedKeys) {
        // Only the final state counts: a key set and then deleted between two flushes ends as a
        // DELETE.
        if (const auto found = values.find(key); found != values.end()) {
            disk->database.Run("REPLACE INTO preferences VALUES (?, ?)", {key, found->second});
        } else {
            disk->database.Run("DELETE FROM preferences WHERE key = ?", {key});
        }
    }
}

void ReadValues(Database& database) {
    for (const SqlRow& row : database.Query("SELECT key, value FROM preferences"))
        values[row.Text(0)] = row.columns.at(1);
}

void BeginProblem(std::string why) {
    // The handler hears of the start of a problem only; later failures just replace the text.
    const bool began = problem.empty();
    problem = std::move(why);
    if (began && problemHandler)
        Faults::Guard([] {
            // Called through a copy, because the handler may call OnSaveProblem or Close and so
            // replace the function that is running.
            std::function handler = problemHandler;
            handler(problem);
        });
}

// What a folder that cannot be written holds, read without writing a byte to it.
void ReadUnwritable(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "preferences.db";
    if (!std::filesystem::exists(file)) return;
    try {
        Database database(file, Database::Access::ReadOnly);
        ReadValues(database);
    } catch (const Fault&) {
        // The WAL cannot be read without an index that there is no room to make: the file alone is what was saved
        // at the last checkpoint.
        values.clear();
        Database database(file, Database::Access::Frozen);
        ReadValues(database);
    }
}

}  // namespace

void Open(const std::filesystem::path& dataFolder) {
    Close();
    try {
        auto opened = std::make_unique<Disk>(dataFolder);
        // The value column has no type, so SQLite keeps each value's own kind. With a numeric type
        // 2.0 would come back as an integer, and GetFloat would not find it.
        opened->database.RunScript("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
        ReadValues(opened->database);
        // Assigned only once everything has been read, so a failure above leaves `disk` null and
        // lets go of the lock.
        disk = std::move(opened);
    } catch (const FolderInUse&) {
        throw;
    } catch (const Fault& failure) {
        values.clear();
        ReadUnwritable(dataFolder);
        BeginProblem(fmt::format("Progress cannot be saved: {}", failure.what()));
    }
}

void Close() {
    // Comes first, while the database is open and the handler can still be told of a failure.
    Flush();
    disk.reset();
    values.clear();
    changedKeys.clear();
    problem.clear();
    problemHandler = {};  // It belongs to the game that is closing.
}

bool Flush() {
    // True when no folder was opened, false when the folder could only be read.
    if (!disk) return problem.empty();
    if (changedKeys.empty()) return true;
    try {
        disk->database.Transaction(StoreChanges);
        // Reached only when the transaction was kept; after a failure the keys stay marked for the
        // next flush.
        changedKeys.clear();
        disk->failing = false;
        problem.clear();
    } catch (const Fault& failure) {
        if (!disk->failing) Faults::Report(fmt::format("Progress cannot be saved: {}", failure.what()));
        disk->failing = true;
        BeginProblem(fmt::format("Progress cannot be saved: {}", failure.what()));
    }
    return !disk->failing;
}

std::string SaveProblem() {
    return problem;
}

void OnSaveProblem(std::function<void(const std::string&)> handler) {
    problemHandler = std::move(handler);
    if (!problem.empty() && problemHandler)
        Faults::Guard([] {
            std::function handler = problemHandler;
            handler(problem);
        });
}

int GetInt(std::string_view key, int otherwise) {
    const auto* value = Find<int64_t>(key);
    return value ? static_cast<int>(*value) : otherwise;
}

float GetFloat(std::string_view key, float otherwise) {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : otherwise;
}

std::string GetString(std::string_view key, std::string_view otherwise) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(otherwise);
}

void SetInt(std::string_view key, int value) {
    Set(key, int64_t{value});
}

void SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return values.contains(key);
}

std::string Describe(std::string_view key) {
    if (Find<int64_t>(key)) return std::to_string(GetInt(key));
    // Formatted as a float, so 0.1 shows as 0.1 and not with the extra digits of the stored
    // double.
    if (Find<double>(key)) return fmt::format("{}", GetFloat(key));
    return GetString(key);
}

void DeleteKey(std::string_view key) {
    if (values.erase(std::string(key))) changedKeys.emplace(key);
}

void DeleteAll() {
    // The keys are noted before the map is emptied, so that Flush deletes their rows.
    for (const auto& [key, value] : values) changedKeys.insert(key);
    values.clear();
}

}  // namespace Tolva::Preferences
