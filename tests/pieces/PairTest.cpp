// Planes that carry a second bomb to the cells that serve the goals: the stone bears.
#include "tests/pieces/PieceBoard.h"

namespace Tolva {
namespace {

constexpr int StoneCat = 11104;
constexpr int StoneBear = 11101;

class PairTest : public PieceBoard {};

TEST_F(PairTest, PlaneDropsATntOnTheGoal) {
    Open(R"(moves 10
goals stone-bear:1
colours yellow green
spawners none
legend C=stone-cat B=stone-bear P=plane T=tnt
board
  C C C C C C C C C
  C P T C C C C C C
  C C C C C C C C C
  C C C C C C C C C
  C C C C C C C C C
  C C C C C C C C C
  C C C C C C B C C
  C C C C C C C C C
  C C C C C C C C C
)");
    Do({"swap 1 1 2 1", "settle"});
    const Json state = State();
    EXPECT_EQ(Hp(state, 6, 6), 2);
    for (const Cell cell : {Cell{4, 4}, Cell{8, 8}, Cell{4, 8}, Cell{8, 4}}) {
        EXPECT_NE(At(state, "main", cell.x, cell.y), StoneCat) << "in the blast: " << cell.x << "," << cell.y;
    }
    for (const Cell cell : {Cell{3, 6}, Cell{6, 3}}) {
        EXPECT_EQ(At(state, "main", cell.x, cell.y), StoneCat) << "out of it: " << cell.x << "," << cell.y;
    }
}

TEST_F(PairTest, PlaneDropsRocketsOnTheRowWithMostToHit) {
    Open(R"(moves 10
goals stone-bear:5
colours yellow green
fill none
spawners none
legend B=stone-bear P=plane H=row-rocket
board
  . . . . . . .
  . . . . . . .
  . . . . . . .
  . . . . . . B
  . . . . . . .
  B B . B . B .
  . P H . . . .
)");
    Do({"swap 1 6 2 6", "settle"});
    const Json state = State();
    for (const int x : {0, 1, 3, 5}) EXPECT_EQ(Hp(state, x, 5), 2) << x;
    EXPECT_EQ(Hp(state, 6, 3), 3);
    EXPECT_EQ(Count(state, StoneBear), 5);
}

}  // namespace
}  // namespace Tolva
