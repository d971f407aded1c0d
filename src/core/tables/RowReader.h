// Converts the cells of one table row, each taken as text, into the fields of its record.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"

namespace Tolva {

class Json;

class RowReader {
public:
    // Calls `read` for each row of a table file. What is malformed throws an error that gives the row's number.
    static void ForEachRow(std::string_view jsonStr, const std::function<void(const RowReader&)>& read);

    // A column that the row lacks leaves its field alone.
    template <class Field>
    void operator()(std::string_view column, Field& field) const {
        std::string cell;
        if (Cell(column, cell)) Convert(cell, field);
    }

    template <class... Fields>
    void Each(std::string_view columns, Fields&... fields) const {
        ((*this)(TakeName(columns), fields), ...);
    }

private:
    explicit RowReader(const Json& row) : row_(row) {}

    bool Cell(std::string_view column, std::string& cell) const;
    static std::string_view TakeName(std::string_view& names);
    static void Convert(const std::string& cell, int& field);
    static void Convert(const std::string& cell, std::string& field);
    static void Convert(const std::string& cell, std::vector<std::string>& field);
    static void Convert(const std::string& cell, std::vector<int>& field);
    static void Convert(const std::string& cell, Vec2& field);
    // An empty cell or "0" is 1970-01-01, which means no date.
    static void Convert(const std::string& cell, DateTime& field);

    const Json& row_;
};

// Inside a row's `void Read(const RowReader& column)`: reads the columns that are named as their fields.
#define READ_COLUMNS(...) column.Each(#__VA_ARGS__, __VA_ARGS__)

}  // namespace Tolva
