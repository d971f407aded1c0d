/*
 * Walks the rows of a JSON table and turns the text of their cells into typed fields. ForEachRow
 * wraps each row in a RowReader for the callback; the reader gets a column's text from Cell and
 * passes it to the Convert that fits the field. A reader only refers to its row, so it must not
 * outlive the callback.
 */
#include "core/tables/RowReader.h"

#include "core/tables/RowPtr.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"

namespace Tolva {

void ThrowMissingRow(const std::type_info& type) {
    Fail("A {} row is needed that its table lacks", TypeName(type));
}

void RowReader::ForEachRow(std::string_view jsonStr, const std::function<void(const RowReader&)>& read) {
    const Json table = Json::Parse(jsonStr);
    int number = 0;
    for (const Json& row : table.Items()) {
        ++number;
        try {
            // Checked inside the try, so that this error gets its row number too. Rows count from
            // 1.
            Require(row.IsObject(), "not an object");
            read(RowReader(row));
        } catch (const Fault& failure) {
            Fail("row {}: {}", number, failure.what());
        }
    }
}

bool RowReader::Cell(std::string_view column, std::string& cell) const {
    const Json& value = row_[column];
    cell = value.Text();
    return !value.IsNull();
}

// Shortens `names` by the name it returns. Each calls it from left to right, which keeps names and
// fields paired.
std::string_view RowReader::TakeName(std::string_view& names) {
    return JsonFields::TakeKey(names);
}

void RowReader::Convert(const std::string& cell, int& field) {
    field = ParseInt(cell);
}

void RowReader::Convert(const std::string& cell, std::string& field) {
    field = cell;
}

void RowReader::Convert(const std::string& cell, std::vector<std::string>& field) {
    field = Split(cell, ',');
}

void RowReader::Convert(const std::string& cell, std::vector<int>& field) {
    for (const std::string& piece : Split(cell, ',')) field.push_back(ParseInt(piece));
}

// "3,4" gives {3, 4} and "3" gives {3, 0}; an empty cell keeps the field's value.
void RowReader::Convert(const std::string& cell, Vec2& field) {
    if (cell.empty()) return;
    const auto pieces = Split(cell, ',');
    Require(pieces.size() <= 2, "\"{}\" is not a pair of numbers", cell);
    field = {ParseFloat(pieces[0]), pieces.size() == 2 ? ParseFloat(pieces[1]) : 0};
}

void RowReader::Convert(const std::string& cell, DateTime& field) {
    field = cell.empty() || cell == "0" ? DateTime::Epoch() : DateTime::Parse(cell);
}

}  // namespace Tolva
