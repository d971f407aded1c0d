/*
 * Keeps two help tables, one of pages and one of named texts, each filled by its own load
 * function. Pages are found by id or by the level they introduce, texts by name.
 */
#include "data/tables/Help.h"

#include "engine/base/Shutdown.h"

namespace Tolva {

void HelpData::Read(const RowReader& column) {
    READ_COLUMNS(ID, Type, Level, Des, Tex);
}

void HelpTxtData::Read(const RowReader& column) {
    READ_COLUMNS(ID, Type, Des);
    // The texts keep their name in the Level column, and GetHelpTxtDes searches by it.
    column("Level", Name);
}

namespace Global {

DataTable<HelpData> HelpDataDict;
DataTable<HelpTxtData> HelpTxtDataDict;
static const ResetAtShutdown reset{HelpDataDict, HelpTxtDataDict};

void GetHelpConfigDict(std::string_view jsonStr) {
    HelpDataDict.Load(jsonStr);
}

RowPtr<HelpData> GetHelpTypePic(int id) {
    return HelpDataDict.Find(id);
}

RowPtr<HelpData> GetHelpLevelID(int id) {
    // Both tests are needed, because Level counts only on rows of the LevelPage type.
    return HelpDataDict.First([&](const HelpData& row) { return row.Type == HelpData::LevelPage && row.Level == id; });
}

void GetHelpTxtDict(std::string_view jsonStr) {
    HelpTxtDataDict.Load(jsonStr);
}

const DataTable<HelpTxtData>& GetHelpTxtDataDict() {
    return HelpTxtDataDict;
}

std::string GetHelpTxtDes(std::string_view Name) {
    const auto row = HelpTxtDataDict.First([&](const HelpTxtData& text) { return text.Name == Name; });
    // An unknown name gives a readable notice that no description was found, not an empty text.
    return row ? row->Des : "没找到对应描述";
}

}  // namespace Global
}  // namespace Tolva
