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

// The system lets go of the lock when the process ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        file_ = open((folder / "game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file_ < 0) Fail("The data folder {} cannot be written: {}", folder.string(), std::strerror(errno));
        if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
        close(file_);
        Fail("Another game is already running on the data folder {}", folder.string());
    }
    ~FolderLock() { close(file_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int file_;
};

struct Disk {
    explicit Disk(const std::filesystem::path& folder) : lock(folder), database(folder / "preferences.db") {}

    FolderLock lock;
    Database database;
    bool failing = false;
};

std::unique_ptr<Disk> disk;
std::map<std::string, SqlValue, std::less<>> values;
std::set<std::string> changedKeys;

template <class T>
const T* Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, SqlValue value) {
    SqlValue& stored = values[std::string(key)];
    if (stored == value) return;
    stored = std::move(value);
    changedKeys.emplace(key);
}

void StoreChanges() {
    for (const std::string& key : changedKeys) {
        if (const auto found = values.find(key); found != values.end()) {
            disk->database.Run("REPLACE INTO preferences VALUES (?, ?)", {key, found->second});
        } else {
            disk->database.Run("DELETE FROM preferences WHERE key = ?", {key});
        }
    }
}

}  // namespace

void Open(const std::filesystem::path& dataFolder) {
    Close();
    auto opened = std::make_unique<Disk>(dataFolder);
    opened->database.RunScript("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    for (const SqlRow& row : opened->database.Query("SELECT key, value FROM preferences")) {
        values[row.Text(0)] = row.columns.at(1);
    }
    disk = std::move(opened);
}

void Close() {
    Flush();
    disk.reset();
    values.clear();
    changedKeys.clear();
}

bool Flush() {
    if (!disk || changedKeys.empty()) return true;
    try {
        disk->database.Transaction(StoreChanges);
        changedKeys.clear();
        disk->failing = false;
    } catch (const Fault& failure) {
        if (!disk->failing) Faults::Report(fmt::format("Progress cannot be saved: {}", failure.what()));
        disk->failing = true;
    }
    return !disk->failing;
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
    if (Find<double>(key)) return fmt::format("{}", GetFloat(key));
    return GetString(key);
}

void DeleteKey(std::string_view key) {
    if (values.erase(std::string(key))) changedKeys.emplace(key);
}

void DeleteAll() {
    for (const auto& [key, value] : values) changedKeys.insert(key);
    values.clear();
}

}  // namespace Tolva::Preferences
