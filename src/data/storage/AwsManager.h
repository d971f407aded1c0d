// Keeps the player's copy in the cloud table. Writes reach it one after another, so the newest always lands last.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/player/RoleData.h"
#include "data/storage/CloudTable.h"

namespace Tolva {

struct CloudRead {
    // A failed read says nothing about whether the player has a document.
    bool failed = false;
    std::optional<RoleData> record;
};

namespace AwsManager {

// Called at start-up; until then every write and read fails.
void Connect(std::shared_ptr<CloudTable> table);

// Takes its snapshot of the record at once. The outcome is only logged.
void SaveData(const RoleData& data);
void LoadData(const std::string& id, std::function<void(const CloudRead&)> action);

}  // namespace AwsManager
}  // namespace Tolva
