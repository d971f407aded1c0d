/*
 * Compiles the level sources of the content folder into boards and gives each listed level a row
 * in the tables. The legend is built first, because compiling a level needs its words. AddLevel
 * then collects boards and rows file by file, and only when the list is complete are board names
 * compared and the last reachable story level worked out. A fault in one file is recorded in the
 * context, and the loop goes on with the next.
 */
#include "tools/packer/levels/LevelStep.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "tools/packer/PackContext.h"

namespace Tolva {
namespace {

constexpr int StoryLevel = 1;
constexpr int RowIdsPerType = 10'000;

// Story levels are played in order, so the ones after a gap cannot be reached.
int LastStoryLevel(const std::vector<SourceRow>& list) {
    // Rows may stand in any order, since each round searches the whole list for the next number.
    // Levels 1, 2 and 4 give 2; without a level 1 the result is 0.
    int last = 0;
    const auto isNext = [&](const SourceRow& row) {
        return TryParseInt(row.cells["LevelType"].Text()) == StoryLevel &&
               TryParseInt(row.cells["LevelID"].Text()) == last + 1;
    };
    while (std::ranges::any_of(list, isNext)) ++last;
    return last;
}

void AddLevel(const std::filesystem::path& file, const CompiledLevel& level, std::vector<BoardFile>& boards,
              std::vector<SourceRow>& list) {
    std::vector<std::string> names;
    for (const Json& board : level.boards) {
        // The first board takes the file's own name and later ones a number from 2 on: "cave",
        // "cave_2", "cave_3".
        names.push_back(file.stem().string() + (names.empty() ? "" : fmt::format("_{}", names.size() + 1)));
        boards.push_back({file, names.back(), board});
    }
    if (level.type == 0) return;

    // Type 2, number 5 gives 1 * 10,000 + 5 = 10,005. The IDs of two types stay apart only while
    // numbers are below 10,000.
    const Json id = (level.type - 1) * RowIdsPerType + level.number;
    Require(std::ranges::none_of(list, [&](const SourceRow& row) { return row.cells["ID"] == id; }),
            "another level has the number {}", level.number);
    list.push_back({file, "",
                    Json::Object({{"ID", id},
                                  {"LevelType", level.type},
                                  {"LevelID", level.number},
                                  {"Name", names.front()},
                                  {"LevelName", Join(names, ",")}})});
}

}  // namespace

ItemLegend ReadItemLegend(PackContext& context, const SourceTables& tables) {
    ItemLegend legend;
    if (const auto items = tables.find("GMatchItemData"); items != tables.end()) {
        for (const SourceRow& item : items->second) {
            // Item names become single lower-case words: "King's Cup" turns into "kings-cup". Of
            // two items with the same word, the later row wins.
            const std::string name = Replace(Replace(ToLower(item.cells["Name"].Text()), "'", ""), " ", "-");
            legend[name] = TryParseInt(item.cells["ID"].Text()).value_or(0);
        }
    }
    const auto shared = context.Options().content / "levels" / "legend.txt";
    try {
        ExtendLegend(legend, Files::TryRead(shared).value_or(""));
    } catch (const Fault& failure) {
        context.Error(shared, "", failure.what());
    }
    return legend;
}

std::vector<BoardFile> CompileLevels(PackContext& context, SourceTables& tables) {
    const ItemLegend legend = ReadItemLegend(context, tables);
    std::vector<SourceRow>& list = tables["GameMatchLevel"];
    std::vector<BoardFile> boards;
    for (const auto& file : Files::List(context.Options().content / "levels")) {
        try {
            // CompileLevel takes the legend by value, so nothing it does to its copy reaches the
            // next file.
            if (file.extension() == ".level") AddLevel(file, CompileLevel(Files::Read(file), legend), boards, list);
            // A .json file is one finished board. Its type stays 0, so it gets no row in the list.
            if (file.extension() == ".json") AddLevel(file, {.boards = {Json::Parse(Files::Read(file))}}, boards, list);
        } catch (const Fault& failure) {
            context.Error(file, "", failure.what());
        }
    }

    // Names can clash across files: the second board of "cave.level" and the file "cave_2.json"
    // are both "cave_2".
    std::set<std::string> names;
    for (const BoardFile& board : boards) {
        if (!names.insert(board.name).second) context.Error(board.source, "", "another board is named " + board.name);
    }
    for (SourceRow& parameters : tables["SystemParams"]) {
        if (!parameters.cells.Find("InitMaxLevel")) parameters.cells.Set("InitMaxLevel", LastStoryLevel(list));
    }
    return boards;
}

}  // namespace Tolva
