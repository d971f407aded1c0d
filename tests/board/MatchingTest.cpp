// Lines, squares and groups of a colour, the moves that a hint would show, and the spawn tables of single cells.
#include <gmock/gmock.h>

#include "board/matching/MatchDetector.h"
#include "board/model/PreFullGrid.h"
#include "board/play/MoveFinder.h"
#include "engine/base/Random.h"

namespace Tolva {
namespace {

using testing::ElementsAre;

// A board drawn as text, one string a row; a letter is a colour, "." is nothing.
struct Picture {
    // Rows may differ in length; At answers "." for whatever lies past the end of a row.
    std::vector<std::string> rows;

    char At(Cell cell) const {
        // The row is checked before it is indexed. In {"gr r", "r"}, cell (3,1) passes this line
        // and is stopped by the next, since row 1 has one letter.
        if (cell.y < 0 || cell.y >= static_cast<int>(rows.size())) return '.';
        if (cell.x < 0 || cell.x >= static_cast<int>(rows[cell.y].size())) return '.';
        return rows[cell.y][cell.x];
    }
    // The same-colour test of the piece at `piece`, which its own cell never passes.
    MatchDetector::SameColour SameAs(Cell piece, char colour = 0) const {
        // A colour of 0 means the colour drawn at the piece's own cell.
        const char wanted = colour ? colour : At(piece);
        // The lambda keeps a pointer to this Picture, so the picture must outlive it. The piece's
        // own cell is left out because a piece may be tested at a cell it has not reached yet, and
        // the cell it leaves must not count towards the line.
        return [this, piece, wanted](Cell cell) { return cell != piece && At(cell) == wanted; };
    }
};

struct LineCase {
    const char* name;
    Picture board;
    Cell at;
    bool matches;
};

TEST(MatchDetectorTest, FindsLinesAndSquaresThroughACell) {
    // The tested cell is in turn the middle of a row, the end of a column and the corner of a
    // square. The bend holds three touching reds and still fails: touching is not enough without a
    // line or a square.
    const LineCase cases[] = {
        {"row of three", {{"rrr"}}, {1, 0}, true},
        {"end of a column", {{"r", "r", "r"}}, {0, 2}, true},
        {"corner of a square", {{"rr", "rr"}}, {1, 1}, true},
        {"bend of three", {{"rr", "r."}}, {0, 0}, false},
        {"two apart", {{"r.r"}}, {0, 0}, false},
    };
    for (const LineCase& line : cases) {
        EXPECT_EQ(MatchDetector::CheckNearCanThreeMatchSweets(line.at, line.board.SameAs(line.at)), line.matches)
            << line.name;
    }
}

TEST(MatchDetectorTest, CollectsTheGroupBreadthFirstFromItsStart) {
    const Picture board{{"rrrr", "g..r"}};
    MatchDetector detector;
    // From (1,0) the neighbours (0,0) and (2,0) come first, then (3,0), then (3,1) below it. The
    // last is in no line of three itself but joins the group by touching it. ElementsAre checks
    // the order too.
    const std::vector<Cell> group = detector.Collect({1, 0}, {1, 0}, board.SameAs({1, 0}));
    EXPECT_THAT(group, ElementsAre(Cell{1, 0}, Cell{0, 0}, Cell{2, 0}, Cell{3, 0}, Cell{3, 1}));
}

TEST(MatchDetectorTest, AMovedPieceIsTestedAtTheCellItMovesInto) {
    // The red at (0,1) moves up into (0,0), where it completes the row.
    const Picture board{{"gr r", "r"}};
    MatchDetector detector;
    // Leaves out (0,1), the cell that the red moves from; otherwise it would be counted both there
    // and where it lands.
    const auto same = [&](Cell cell) { return cell != Cell{0, 1} && board.At(cell) == 'r'; };
    // Cell (2,0) holds a space, so the run from (0,0) ends after two.
    EXPECT_TRUE(detector.Collect({0, 1}, {0, 0}, same).empty()) << "r at (0,0) and r at (1,0) are not three";
    const Picture completing{{"grr", "r"}};
    const auto same2 = [&](Cell cell) { return cell != Cell{0, 1} && completing.At(cell) == 'r'; };
    // The moved piece is listed under the cell it comes from, (0,1), and not under (0,0) where it
    // lands.
    EXPECT_THAT(detector.Collect({0, 1}, {0, 0}, same2), ElementsAre(Cell{0, 1}, Cell{1, 0}, Cell{2, 0}));
}

struct HintCase {
    const char* name;
    Picture board;
    Cell piece;
    int dir;
    MatchShape shape;
};

TEST(MoveFinderTest, RanksEachDirectionByTheShapeItWouldMake) {
    const HintCase cases[] = {
        // The red at (1,0) moving down lands between the two reds of the row below.
        {"three across the gap", {{".r.", "r.r"}}, {1, 0}, MoveDirection::Down, MatchShape::THREE},
        {"square", {{".rr.", "r.r."}}, {0, 1}, MoveDirection::Right, MatchShape::FOURTIAN},
        {"four in a column by a move across",
         {{".r", ".r", "r.", ".r"}},
         {0, 2},
         MoveDirection::Right,
         MatchShape::FOURCOLUMN},
        {"five in a row", {{"rr.rr", "..r.."}}, {2, 1}, MoveDirection::Up, MatchShape::FIVE},
    };
    for (const HintCase& hint : cases) {
        // Accepts cells past the right and lower edges as well, so the finder may return other
        // directions; the wanted one is looked up by Dir below.
        const auto partner = [&](Cell cell) { return cell.x >= 0 && cell.y >= 0; };
        const std::vector<AIMatchList> found =
            MoveFinder::CheckTipsMatchItem(hint.piece, hint.board.SameAs(hint.piece), partner);
        const auto it = std::ranges::find(found, hint.dir, &AIMatchList::Dir);
        // Ends the test before the lines below could dereference end().
        ASSERT_NE(it, found.end()) << hint.name;
        EXPECT_EQ(it->ShapType, hint.shape) << hint.name;
        EXPECT_EQ(it->List.front(), hint.piece) << hint.name;
    }
}

TEST(MoveFinderTest, APartnerThatCannotMoveGivesNoCandidate) {
    // The same picture and piece give a THREE downwards in the test above, so the refusing partner
    // is the only reason for an empty result.
    const Picture board{{".r.", "r.r"}};
    const auto none = [](Cell) { return false; };
    EXPECT_TRUE(MoveFinder::CheckTipsMatchItem({1, 0}, board.SameAs({1, 0}), none).empty());
}

TEST(PreFullGridTest, AKindStopsAtItsCapAndAFullTableGivesNothing) {
    Random random(7);
    // The lists run in step: 10001 goes with the cap 1, 10002 with -1. The 40 draws leave ample
    // room for 10001 to come up once and to show that it does not come up again.
    PreFullGrid table("2", "0", "10001|10002", "1|-1", "5|5");
    int firsts = 0;
    for (int i = 0; i < 40; ++i) firsts += table.GetRandom(random) == 10001 ? 1 : 0;
    EXPECT_EQ(firsts, 1) << "10001 may be made once";
    // With one kind and a cap of 2, two draws use up the table and the third gives 0.
    PreFullGrid capped("0", "0", "10001", "2", "1");
    EXPECT_EQ(capped.GetRandom(random), 10001);
    EXPECT_EQ(capped.GetRandom(random), 10001);
    EXPECT_EQ(capped.GetRandom(random), 0) << "the spawner falls back to the level's colours";
}

}  // namespace
}  // namespace Tolva
