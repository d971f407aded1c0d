/*
 * Turns a board written as text into a running level and reads its state back. Both forms of Open
 * end in OpenEdited, which compiles the source, writes the first board to the fixture's temporary
 * folder and has the driver open that file. Main asks the driver for the grid, while PieceAt looks
 * straight into the open board's stage, so a level must be open before either is used.
 */
#include "tests/board/BoardFixture.h"

#include <fstream>

#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "tools/driver/SceneQueries.h"
#include "tools/packer/levels/LevelSource.h"

namespace Tolva {
namespace {

constexpr std::string_view Legend =
    "y=10001 g=10002 r=10003 b=10004 o=10005 p=10006 k=10007 c=10008 P=20000 H=20001 V=20002 T=20003 L=20004 "
    "I=14001 X=11101 S=11104 K=20012 C=11302 yellow=y green=g red=r blue=b";

}  // namespace

Ref<MatchManager> BoardFixture::Open(std::string_view source) {
    return OpenEdited(source, nullptr);
}

Ref<MatchManager> BoardFixture::OpenEdited(std::string_view source, const std::function<void(Json& board)>& edit) {
    ItemLegend legend;
    ExtendLegend(legend, Legend);
    CompiledLevel level = CompileLevel(source, legend);
    if (edit) edit(level.boards.front());
    const std::filesystem::path file = levels_.Path() / "board.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the driver reads it.
    std::ofstream(file) << level.boards.front().ToString();
    Do(fmt::format("level {}", file.string()));
    Faults::Reset();
    return Board();
}

Ref<MatchManager> BoardFixture::Open(std::string_view header, std::string_view board) {
    return Open(fmt::format("{}\n{}", header, board));
}

Ref<MatchManager> BoardFixture::Board() const {
    return FindOpen<MatchManager>();
}

// Rows come first: Main()[0][1] is the piece that PieceAt({1, 0}) returns.
std::vector<std::vector<int>> BoardFixture::Main() {
    std::vector<std::vector<int>> rows;
    const Json board = Do("board");
    for (const Json& row : board["main"].Items()) {
        std::vector<int>& cells = rows.emplace_back();
        for (const Json& cell : row.Items()) cells.push_back(cell.AsInt());
    }
    return rows;
}

MatchItem* BoardFixture::PieceAt(Cell cell) const {
    return Board()->Stage().ItemAll[cell];
}

bool BoardFixture::RunUntil(const std::function<bool()>& condition, float seconds) {
    return Game().RunUntil(condition, seconds);
}

// One missing name outside the two bomb folders leaves the whole record as it is, bombs included.
void BoardFixture::ForgiveMissingBombs() {
    for (const std::string& missing : Faults::Missing()) {
        if (!missing.starts_with("template MatchThree/Prefabs/Bomb") &&
            !missing.starts_with("template MatchThree/MatchEffect/")) {
            return;
        }
    }
    // A nonzero count also keeps the record, even when each missing name belongs to a bomb.
    if (Faults::Count() == 0) Faults::Reset();
}

}  // namespace Tolva
