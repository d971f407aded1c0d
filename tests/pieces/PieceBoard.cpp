/*
 * Turns a written level into a board file, has the running game load it, and reads the result
 * back. At, Count and Goal read a JSON state, which stays as it was when taken, while Match, Main
 * and Top reach into the open board and see its present pieces. Those three, and Hammer, need a
 * successful Open first.
 */
#include "tests/pieces/PieceBoard.h"

#include <fmt/format.h>

#include "board/BoardEffects.h"
#include "board/model/BoardStage.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "tools/driver/SceneQueries.h"
#include "tools/packer/levels/LevelSource.h"

namespace Tolva {

// The item table's names, written as levels write them, and the shared legend.
ItemLegend ReadItemLegend() {
    ItemLegend legend;
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "content/tables/GMatchItemData")) {
        const Json rows = Json::Parse(Files::Read(entry.path()));
        for (const Json& row : rows.Items()) {
            // Lower case, apostrophes dropped, spaces to hyphens: "Cat's Bed" would become
            // "cats-bed". When two rows end up with the same word, the one read later wins, and
            // directory order is unspecified.
            legend[Replace(Replace(ToLower(row["Name"].Text()), "'", ""), " ", "-")] = row["ID"].AsInt();
        }
    }
    ExtendLegend(legend, Files::Read(SourceFolder() / "content/levels/legend.txt"));
    return legend;
}

namespace {

// A row is either an array of numbers or one string of ids parted by spaces: in "0 11104 0", x = 1
// gives 11104.
int Cells(const Json& rows, int x, int y) {
    const Json& row = rows.Items().at(y);
    if (row.IsArray()) return row.Items().at(x).AsInt();
    return std::stoi(Split(row.AsString(), ' ').at(x));
}

}  // namespace

void PieceBoard::Open(std::string_view source) {
    const CompiledLevel level = CompileLevel(source, ReadItemLegend());
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // Named after the running test, so tests keep separate files; a second Open in the same test
    // overwrites the first board.
    const std::filesystem::path file =
        BuildFolder() / "piece-boards" / fmt::format("{}.{}.json", test.test_suite_name(), test.name());
    std::filesystem::create_directories(file.parent_path());
    Files::Write(file, level.boards.at(0).ToString());
    Do(fmt::format("level {}", file.string()));
    // What went wrong in the start-up, before the board opened, is not the pieces' doing.
    Faults::Reset();
}

int PieceBoard::At(const Json& state, std::string_view layer, int x, int y) const {
    return Cells(state[layer], x, y);
}

int PieceBoard::Count(const Json& state, int id) const {
    int count = 0;
    const Json& rows = state["main"];
    for (int y = 0; y < std::ssize(rows.Items()); ++y) {
        const Json& row = rows.Items()[y];
        const int width =
            row.IsArray() ? static_cast<int>(row.Items().size()) : static_cast<int>(Split(row.AsString(), ' ').size());
        for (int x = 0; x < width; ++x) count += Cells(rows, x, y) == id;
    }
    return count;
}

int PieceBoard::Goal(const Json& state, int id) const {
    // Goals are keyed by the id as text. An id that was never a goal also gives 0, just like one
    // that is met.
    const Json* goal = state["goals"].Find(std::to_string(id));
    return goal ? goal->AsInt() : 0;
}

MatchManager& PieceBoard::Match() const {
    const Ref<MatchManager> board = FindOpen<MatchManager>();
    Require(board, "No board is open");
    return *board;
}

MatchItem* PieceBoard::Main(Cell cell) const {
    return Match().Stage().ItemAll[cell];
}

MatchItem* PieceBoard::Top(Cell cell) const {
    return Match().Stage().TopItemAll[cell];
}

// Settles before returning, so a State() taken next shows the blow's full outcome.
void PieceBoard::Hammer(Cell cell) {
    BoardEffects::SwingHammer(Match(), cell);
    Do("settle");
}

}  // namespace Tolva
