// A table that is read from the resources bundle on first use, and then kept.
#pragma once

#include <string_view>

#include "core/tables/DataTable.h"
#include "data/tables/StartupTables.h"
#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"

namespace Tolva {

// Define one at namespace scope.
template <class Row>
class LazyTable {
public:
    explicit LazyTable(std::string_view asset) : asset_(asset) {}

    // Stays unloaded, to be tried again, while its asset is missing or malformed.
    const DataTable<Row>& Get() {
        if (table_.IsLoaded()) return table_;
        try {
            if (const auto text = LoadBundleText(ResourcesBundle, asset_)) table_ = Row::GetData(*text);
        } catch (const Fault& failure) {
            Log::Error(fmt::format("{}: {}", asset_, failure.what()));
        }
        return table_;
    }

    const DataTable<Row>& IfLoaded() const { return table_; }
    std::string_view Asset() const { return asset_; }

private:
    std::string_view asset_;
    DataTable<Row> table_;
    ResetAtShutdown reset_{table_};
};

}  // namespace Tolva
