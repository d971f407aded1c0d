// The cloud table as the game server offers it.
#pragma once

#include "data/storage/CloudTable.h"

namespace Tolva {

class HttpCloudTable final : public CloudTable {
public:
    void Save(const std::string& key, const std::string& document, Saved done) override;
    void Load(const std::string& key, Loaded done) override;
};

}  // namespace Tolva
