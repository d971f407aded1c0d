// Keeps an event record in the preference that it names as its Key.
#pragma once

#include <optional>

#include "engine/base/Faults.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

namespace Tolva {

// Nothing when there is none, or an unreadable one: the event then starts anew.
template <class Record>
std::optional<Record> LoadEventRecord() {
    if (!Preferences::HasKey(Record::Key)) return std::nullopt;
    auto record = TryFromJson<Record>(Preferences::GetString(Record::Key));
    if (!record) Log::Error(fmt::format("活动数据无法读取：{}", Record::Key));
    return record;
}

// Storing what is already stored costs no write.
template <class Record>
void SaveEventRecord(const std::optional<Record>& record) {
    if (!record) Fail("No {} record to store", Record::Key);
    Preferences::SetString(Record::Key, ToJson(*record));
}

}  // namespace Tolva
