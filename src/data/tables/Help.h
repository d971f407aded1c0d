// The help pages.
#pragma once

#include <string>
#include <string_view>

#include "core/tables/DataTable.h"

namespace Tolva {

struct HelpData {
    static constexpr int LevelPage = 2;

    int ID = 0;
    int Type = 0;
    int Level = 0;  // The level that a LevelPage introduces.
    std::string Des, Tex;

    void Read(const RowReader& column);
};

struct HelpTxtData {
    int ID = 0;
    int Type = 0;
    std::string Name, Des;

    void Read(const RowReader& column);
};

namespace Global {

extern DataTable<HelpData> HelpDataDict;
void GetHelpConfigDict(std::string_view jsonStr);
RowPtr<HelpData> GetHelpTypePic(int id);
// The page of a level.
RowPtr<HelpData> GetHelpLevelID(int id);

extern DataTable<HelpTxtData> HelpTxtDataDict;
void GetHelpTxtDict(std::string_view jsonStr);
const DataTable<HelpTxtData>& GetHelpTxtDataDict();
std::string GetHelpTxtDes(std::string_view Name);

}  // namespace Global
}  // namespace Tolva
