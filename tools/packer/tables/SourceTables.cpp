/*
 * Reads JSON tables and texts into rows grouped by table, each row carrying its file and position
 * so later errors can point to it. Texts are first reshaped so that they hold their wording in one
 * per-language cell, as table rows do. Repeated ids are then dropped and missing languages
 * reported through the shared context. SourceRow::For later picks one edition out of a row.
 */
#include "tools/packer/tables/SourceTables.h"

#include "engine/base/Files.h"
#include "tools/packer/PackContext.h"

namespace Tolva {
namespace {

// A fault ends this file only: it is reported, and rows already added stay in the list.
void ReadRows(PackContext& context, const std::filesystem::path& file, std::vector<SourceRow>& rows) try {
    const Json table = Json::Parse(Files::Read(file));
    int number = 0;
    for (const Json& cells : table.Items()) {
        Require(cells.IsObject(), "row {} is not an object", number + 1);
        const std::string id = cells["ID"].Text();
        // Counts from 1, so the third row with ID apple reads "row 3 (ID apple)".
        rows.push_back({file, fmt::format("row {}{}", ++number, id.empty() ? "" : " (ID " + id + ")"), cells});
    }
} catch (const Fault& failure) {
    context.Error(file, "", failure.what());
}

// A text is written with its languages as columns.
void GatherLanguages(SourceRow& text) {
    Json languages = Json::Object();
    for (const std::string_view edition : PackEditions) {
        // An absent language is left out here, so that CheckLanguages finds the gap in "Str".
        if (const Json* wording = text.cells.Find(edition)) languages.Set(edition, *wording);
        text.cells.Remove(edition);
    }
    text.cells.Set("Str", languages);
}

void CheckLanguages(PackContext& context, const SourceRow& row) {
    for (const auto& [column, cell] : row.cells.Members()) {
        for (const std::string_view edition : PackEditions) {
            // Any object cell counts as per-language; plain cells need no translation.
            if (!cell.IsObject() || !cell[edition].IsNull()) continue;
            context.Error(row.file, row.where, fmt::format("{} has no \"{}\" text", column, edition));
        }
    }
}

void DropRepeatedIds(PackContext& context, std::vector<SourceRow>& rows) {
    std::map<std::string, std::filesystem::path> firstUse;
    std::erase_if(rows, [&](const SourceRow& row) {
        // Rows without an ID are all kept.
        if (row.cells["ID"].IsNull()) return false;
        const auto [first, isNew] = firstUse.emplace(row.cells["ID"].Text(), row.file);
        if (!isNew) context.Dangling(row.file, row.where, "the id is already used in " + context.NameOf(first->second));
        return !isNew;
    });
}

}  // namespace

Json SourceRow::For(std::string_view edition) const {
    Json row = Json::Object();
    for (const auto& [column, cell] : cells.Members()) row.Set(column, cell.IsObject() ? cell[edition] : cell);
    return row;
}

SourceTables ReadSourceTables(PackContext& context) {
    SourceTables tables;
    for (const auto& file : context.Sources("tables", ".json")) {
        const std::string name = context.NameOf(file, "tables");
        // Files in one folder share a table: "goods/food" goes to "goods". Without a slash, find
        // gives npos and the whole name is kept.
        ReadRows(context, file, tables[name.substr(0, name.find('/'))]);
    }
    std::vector<SourceRow> texts;
    for (const auto& file : context.Sources("texts", ".json")) ReadRows(context, file, texts);
    for (SourceRow& text : texts) GatherLanguages(text);
    tables["Languages"] = std::move(texts);

    for (auto& [name, rows] : tables) {
        // Dropping comes first, so a repeated row is not also checked for languages.
        DropRepeatedIds(context, rows);
        for (const SourceRow& row : rows) CheckLanguages(context, row);
    }
    return tables;
}

}  // namespace Tolva
