/*
 * Compiles the text of a level into one JSON board per stage. LevelReader takes the source line by
 * line: an unindented word starts a command, and the indented lines after a grid command are its
 * rows. Everything read gathers in one BoardDraft, which is written out and renewed at each
 * "stage" and at the end. Order matters in the source, as commands that name cells need the board
 * grid above them and item words need their legend entry first.
 */
#include "tools/packer/levels/LevelSource.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "tools/packer/levels/BoardDraft.h"

namespace Tolva {
namespace {

using Words = std::vector<std::string>;

constexpr int GoldPiece = 11001;
constexpr int NoCap = -1;
enum Mode { MoveLimit = 0, TimeLimit = 1, GoldLevel = 2 };

const std::map<std::string, int> LevelTypes{{"level", 1}, {"event-one", 2}, {"event-two", 3}};
const std::map<std::string, int> Modes{{"moves", MoveLimit}, {"seconds", TimeLimit}, {"gold", GoldLevel}};
const std::map<std::string, int> Difficulties{{"normal", 0}, {"hard", 1}, {"expert", 2}};
const std::map<std::string, std::string> TextSettings{
    {"reward", "LevelAward"}, {"music", "LevelBackgroundSong"}, {"background", "LevelBgPicture"}};
const std::map<std::string, DraftLayer> Grids{
    {"board", DraftLayer::Main}, {"under", DraftLayer::Bottom}, {"over", DraftLayer::Top}};
const std::map<std::string, std::string> Locks{{"booster1", "DisPropItem1"},    {"booster2", "DisPropItem2"},
                                               {"booster3", "DisPropItem3"},    {"booster4", "DisPropItem4"},
                                               {"start1", "DisStartPropItem1"}, {"start2", "DisStarPropItem2"},
                                               {"start3", "DisStarPropItem3"},  {"start4", "DisStarPropItem4"}};

int ItemOf(const ItemLegend& legend, const std::string& word) {
    // The legend is asked first, so it can also redefine a word made of digits.
    if (const auto named = legend.find(word); named != legend.end()) return named->second;
    const auto id = TryParseInt(word);
    if (!id) Fail("\"{}\" is not an item id, an item's name or in the legend", word);
    return *id;
}

std::string WithoutComment(const std::string& line) {
    // Without a comment, find returns npos and substr keeps the whole line.
    return line.substr(0, line.find("//"));
}

class LevelReader {
public:
    explicit LevelReader(ItemLegend legend) : legend_(std::move(legend)) {}

    void ReadLine(const std::string& line) {
        Words words = SplitWords(WithoutComment(line));
        // Blank and comment lines leave before the grid is looked at, so they neither end a grid
        // nor count as rows.
        if (words.empty()) return;
        // The indent is tested on the raw line, since the words have lost it. Outside a grid an
        // indented line is read as a command.
        if (grid_ && (line[0] == ' ' || line[0] == '\t')) return ReadGridRow(*grid_, words);
        EndGrid();
        const std::string command = words.front();
        words.erase(words.begin());
        ReadCommand(command, words);
    }

    CompiledLevel Finish() {
        // The grid must end first, because that sets the height the board is written with.
        EndGrid();
        EndBoard();
        return level_;
    }

private:
    // The numbers after the item in "item:first:second".
    struct Entries {
        std::vector<int> items, firsts, seconds;
    };

    void ReadCommand(const std::string& command, const Words& words) {
        // Grids and "stage" are handled before the check for missing values, as they stand alone
        // on their line.
        if (Grids.contains(command)) {
            grid_ = Grids.at(command);
        } else if (command == "stage") {
            EndBoard();
        } else if (words.empty()) {
            Fail("\"{}\" is unknown, or needs a value", command);
        } else if (LevelTypes.contains(command)) {
            level_.type = LevelTypes.at(command);
            level_.number = ParseInt(words[0]);
        } else if (command == "legend") {
            ExtendLegend(legend_, Join(words, " "));
        } else if (command == "spawners") {
            ReadSpawners(words);
        } else if (command == "spawn") {
            ReadSpawnTable(words);
        } else if (command == "path") {
            ReadPath(words);
        } else {
            ReadSetting(command, words);
        }
    }

    void ReadSetting(const std::string& command, const Words& words) {
        Json& settings = board_.settings;
        if (Modes.contains(command)) {
            const int mode = Modes.at(command);
            settings.Set("MatchType", mode);
            // "moves 25" stores 0 here and 25 below; "seconds 60" stores 1 and 60.
            SetClearData("Limt", mode == TimeLimit ? 1 : 0);
            SetClearData("ClearStepOrTimeNumbers", ParseInt(words[0]));
            // A gold level sets its own goal, so a "goals" line further down would replace it.
            if (mode == GoldLevel) SetGoals({{GoldPiece}, {0}});
        } else if (command == "goals") {
            SetGoals(ReadEntries(words));
        } else if (command == "colours") {
            const Entries colours = ReadEntries(words);
            // Ids and weights are parallel lists. With red=1 and blue=2 in the legend, "red:3
            // blue" gives "1,2" and "3,1".
            settings.Set("LevelInitColor", Join(colours.items, ",")).Set("LevelInitWeight", Join(colours.firsts, ","));
        } else if (TextSettings.contains(command)) {
            // Joined without spaces, so "0, 20" is stored as "0,20".
            settings.Set(TextSettings.at(command), Join(words, ""));
        } else if (command == "difficulty" && Difficulties.contains(words[0])) {
            settings.Set("MatchDifficultyType", Difficulties.at(words[0]));
        } else if (command == "fill" && (words[0] == "random" || words[0] == "none")) {
            settings.Set("LevelStartRandomItem", words[0] == "random");
        } else if (command == "locked") {
            for (const std::string& word : words) Lock(word);
        } else {
            // Known commands arrive here too when their value isn't accepted, such as "difficulty
            // easy", because the branches above test both.
            Fail("\"{} {}\" is unknown", command, words[0]);
        }
    }

    void SetClearData(std::string_view key, Json value) {
        // Changes a copy and puts it back, so the keys set by other commands survive.
        Json clearData = board_.settings["ClearData"];
        board_.settings.Set("ClearData", clearData.Set(key, std::move(value)));
    }

    void SetGoals(const Entries& goals) {
        SetClearData("MatchCollectID", Join(goals.items, ","));
        SetClearData("MatchCollectCount", Join(goals.firsts, ","));
    }

    void Lock(const std::string& word) {
        bool known = false;
        for (const auto& [name, member] : Locks) {
            // A group word is a name with its digit replaced by "s": "boosters" locks booster1 to
            // booster4, "starts" the start items, and "all" both.
            if (word != "all" && word != name && word != name.substr(0, name.size() - 1) + "s") continue;
            board_.settings.Set(member, true);
            known = true;
        }
        Require(known, "there is no booster \"{}\" to lock", word);
    }

    void ReadGridRow(DraftLayer grid, const Words& words) {
        // The first row of the board fixes the width that its later rows and the other grids must
        // match.
        if (grid == DraftLayer::Main && gridRow_ == 0) board_.width = static_cast<int>(words.size());
        Require(std::ssize(words) == board_.width, "the row has {} cells, the board {}", words.size(), board_.width);
        for (int x = 0; x < board_.width; ++x) {
            const DraftCell cell{gridRow_, x};
            // '#' is a hole. '.' and '+' are cells without an item in this grid. A first board row
            // "# . 12" makes the board 3 wide, adds cells 1,0 and 2,0, and puts item 12 on the
            // latter, if the legend doesn't redefine 12.
            if (words[x] == "#") continue;
            if (grid == DraftLayer::Main) board_.cells.insert(cell);
            // In "under" and "over" grids OnBoard refuses an item on a hole; in the board grid the
            // cell was added just above.
            if (words[x] != "." && words[x] != "+") board_.items[grid][OnBoard(cell)] = ItemOf(legend_, words[x]);
        }
        ++gridRow_;
    }

    // Does no harm when no grid is open, so every command line can call it. The board grid sets
    // the height, and the others must have as many rows.
    void EndGrid() {
        if (grid_ == DraftLayer::Main) board_.height = gridRow_;
        Require(!grid_ || gridRow_ == board_.height, "the grid above has {} rows, the board {}", gridRow_,
                board_.height);
        grid_.reset();
        gridRow_ = 0;
    }

    void EndBoard() {
        level_.boards.push_back(board_.ToLevelFile());
        // The next stage inherits the settings, such as limit, goals and colours, but starts with
        // no cells, items, paths or spawn tables.
        board_ = {.settings = board_.settings};
    }

    void ReadSpawners(const Words& words) {
        // Starts an empty set, so a later "spawners" line replaces an earlier one. "none" leaves
        // it empty, which differs from having no such line, where column tops are used.
        auto& spawners = board_.spawners.emplace();
        for (const std::string& word : words) {
            if (word == "top" || word == "under-holes") {
                spawners.merge(board_.TopCells(word != "top"));
            } else if (word != "none") {
                for (const DraftCell cell : ReadCells(word)) spawners.insert(cell);
            }
        }
    }

    void ReadSpawnTable(const Words& words) {
        // Cells hold a comma and items don't, so the first word without one begins the items.
        const auto firstItem =
            std::ranges::find_if(words, [](const std::string& word) { return !Contains(word, ","); });
        Require(firstItem != words.begin() && firstItem != words.end(), "\"spawn\" takes cells, then items");
        const Entries table = ReadEntries(Words(firstItem, words.end()));
        for (auto word = words.begin(); word != firstItem; ++word) {
            for (const DraftCell cell : ReadCells(*word)) {
                // The third numbers go before the second. With red=1 and blue=2, "spawn 0,0
                // red:3:5 blue" gives "0,0,1|2,5|-1,3|1".
                board_.spawnTables.push_back(
                    Join({cell.Key(), Join(table.items, "|"), Join(table.seconds, "|"), Join(table.firsts, "|")}, ","));
            }
        }
    }

    void ReadPath(const Words& words) {
        Require(words.size() == 2, "\"path\" takes an item and its corners, as in: path magnet 0,4-3,4-3,6");
        const auto& path = board_.paths.emplace_back(ReadCells(words[1]));
        // Items drawn on the path's cells are cleared before the path's own item goes on its first
        // cell; the other way round it would be erased again.
        for (const DraftCell cell : path) board_.items[DraftLayer::Main].erase(cell);
        board_.items[DraftLayer::Main][path.front()] = ItemOf(legend_, words[0]);
    }

    Entries ReadEntries(const Words& words) const {
        Entries entries;
        for (const std::string& word : words) {
            const Words parts = Split(word, ':');
            entries.items.push_back(ItemOf(legend_, parts[0]));
            // A missing second part counts as 1 and a missing third as NoCap, which keeps the
            // three lists equally long.
            entries.firsts.push_back(parts.size() > 1 ? ParseInt(parts[1]) : 1);
            entries.seconds.push_back(parts.size() > 2 ? ParseInt(parts[2]) : NoCap);
        }
        return entries;
    }

    // One cell, "3,5", or the straight runs between corners, "0,4-3,4-3,6".
    std::vector<DraftCell> ReadCells(const std::string& word) const {
        std::vector<DraftCell> cells;
        for (const std::string& text : Split(word, '-')) {
            const std::vector<int> xy = ParseInts(text);
            Require(xy.size() == 2, "\"{}\" is not a cell", text);
            // The text gives x first, DraftCell takes y first.
            const DraftCell corner = OnBoard({xy[1], xy[0]});
            if (cells.empty()) cells.push_back(corner);
            // Steps one cell at a time from the last one added, so a shared corner is not listed
            // twice. "0,4-3,4-3,6" gives 0,4 1,4 2,4 3,4 3,5 3,6. Each step is checked, so a run
            // can't cross a hole.
            for (DraftCell at = cells.back(); at != corner; cells.push_back(OnBoard(at))) {
                Require(at.x == corner.x || at.y == corner.y, "{} is not in line with {}", corner.Key(), at.Key());
                at = {at.y + std::clamp(corner.y - at.y, -1, 1), at.x + std::clamp(corner.x - at.x, -1, 1)};
            }
        }
        return cells;
    }

    DraftCell OnBoard(DraftCell cell) const {
        Require(board_.cells.contains(cell), "{} is not a cell of the \"board\" above", cell.Key());
        return cell;
    }

    ItemLegend legend_;
    CompiledLevel level_;
    BoardDraft board_;
    std::optional<DraftLayer> grid_;  // The one whose rows are being read.
    int gridRow_ = 0;
};

}  // namespace

// The legend is taken by value, so "legend" lines in one level don't reach the caller's. Faults
// that arise in Finish carry the number of the last line.
CompiledLevel CompileLevel(std::string_view source, ItemLegend legend) {
    LevelReader reader(std::move(legend));
    int lineNumber = 0;
    try {
        for (const std::string& line : Split(source, '\n')) {
            ++lineNumber;
            reader.ReadLine(line);
        }
        return reader.Finish();
    } catch (const Fault& failure) {
        Fail("line {}: {}", lineNumber, failure.what());
    }
}

void ExtendLegend(ItemLegend& legend, std::string_view entries) {
    for (const std::string& line : Split(entries, '\n')) {
        for (const std::string& entry : SplitWords(WithoutComment(line))) {
            const Words sides = Split(entry, '=');
            Require(sides.size() == 2, "\"{}\" is not of the form word=item", entry);
            // The right side may be a word defined earlier, as in "a=12 b=a". Defining a word
            // again replaces it.
            legend[sides[0]] = ItemOf(legend, sides[1]);
        }
    }
}

}  // namespace Tolva
