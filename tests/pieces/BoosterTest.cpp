// The boosters that act on a tapped cell cost no move and hold the board until they end.
#include "board/BoardEffects.h"
#include "tests/pieces/PieceBoard.h"

namespace Tolva {
namespace {

constexpr int StoneCat = 11104;

class BoosterTest : public PieceBoard {};

constexpr std::string_view Cats = R"(moves 10
goals stone-cat:99
colours yellow green
spawners none
legend C=stone-cat P=plane
board
  C C C C P
  C C C C C
  C C C C C
)";

TEST_F(BoosterTest, RowMissileSweepsItsRowAtNoMove) {
    Open(Cats);
    BoardEffects::FireRowMissile(Match(), {2, 1});
    Do("settle");
    const Json state = State();
    EXPECT_EQ(Count(state, StoneCat), 14 - 5);
    EXPECT_EQ(state["moves"].AsInt(), 10);
}

TEST_F(BoosterTest, ColumnStrikeAndHammerHitTheirCells) {
    Open(Cats);
    BoardEffects::FireColumnStrike(Match(), {1, 2});
    Do("settle");
    EXPECT_EQ(Count(State(), StoneCat), 14 - 3);
    Hammer({3, 2});
    const Json state = State();
    EXPECT_EQ(At(state, "main", 3, 2), 0);
    EXPECT_EQ(Count(state, StoneCat), 14 - 4);
    EXPECT_EQ(state["moves"].AsInt(), 10);
}

}  // namespace
}  // namespace Tolva
