// A configuration table: read-only rows, by key and in file order. A table that is not loaded is empty.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/tables/RowPtr.h"
#include "core/tables/RowReader.h"
#include "engine/base/Faults.h"

namespace Tolva {

template <class Row>
using RowList = std::vector<RowPtr<Row>>;

// The key of a table that is a plain list: its rows may share an ID, or have none.
struct NoKey {};

// A row has `void Read(const RowReader&)`; its key is `ID`, or `Name` in a table with text keys.
template <class Row, class Key = int>
class DataTable {
    static constexpr bool Keyed = !std::is_same_v<Key, NoKey>;

public:
    // Replaces the rows, or throws and keeps the old ones.
    void Load(std::string_view jsonStr) {
        if (IsLoaded() && jsonStr == source_) return;
        DataTable fresh;
        const auto rows = std::make_shared<std::deque<Row>>();
        RowReader::ForEachRow(jsonStr, [&](const RowReader& reader) {
            Row& row = rows->emplace_back();
            row.Read(reader);
            if constexpr (Keyed) {
                Require(fresh.Add(&row), "the key {} is used twice", KeyOf(row));
            } else {
                fresh.Add(&row);
            }
        });
        fresh.source_ = jsonStr;
        fresh.storage_ = std::move(storage_);
        fresh.storage_.push_back(rows);
        *this = std::move(fresh);
    }

    static DataTable Read(std::string_view jsonStr) {
        DataTable table;
        table.Load(jsonStr);
        return table;
    }

    // A table of some rows of a loaded one.
    static DataTable Of(const RowList<Row>& rows) {
        DataTable table;
        for (const RowPtr<Row> row : rows) table.Add(row);
        return table;
    }

    bool IsLoaded() const { return !storage_.empty(); }

    RowPtr<Row> Find(const Key& key) const
        requires Keyed
    {
        const auto found = byKey_.find(key);
        return found == byKey_.end() ? RowPtr<Row>() : found->second;
    }

    template <class Test>
    RowPtr<Row> First(Test test) const {
        for (const RowPtr<Row> row : rows_) {
            if (test(*row)) return row;
        }
        return nullptr;
    }

    template <class Test>
    RowList<Row> Where(Test test) const {
        RowList<Row> rows;
        for (const RowPtr<Row> row : rows_) {
            if (test(*row)) rows.push_back(row);
        }
        return rows;
    }

    const RowList<Row>& Rows() const { return rows_; }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

private:
    static const Key& KeyOf(const Row& row) {
        if constexpr (std::is_same_v<Key, int>) {
            return row.ID;
        } else {
            return row.Name;
        }
    }

    bool Add(RowPtr<Row> row) {
        if constexpr (Keyed) {
            if (!byKey_.emplace(KeyOf(*row), row).second) return false;
        }
        rows_.push_back(row);
        return true;
    }

    RowList<Row> rows_;
    std::conditional_t<Keyed, std::unordered_map<Key, RowPtr<Row>>, NoKey> byKey_;
    // Earlier rows are kept, since they may still be in use; reloading the same text therefore reads nothing anew.
    std::vector<std::shared_ptr<const void>> storage_;
    std::string source_;
};

}  // namespace Tolva
