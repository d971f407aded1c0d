// Planes that carry a second bomb to the cells that serve the goals: the stone bears.
#include "board/BoardEffects.h"
#include "board/piece/MatchItem.h"
#include "board/piece/PieceRef.h"
#include "pieces/effects/BombPlaneFly.h"
#include "tests/pieces/PieceBoard.h"

namespace Tolva {
namespace {

constexpr int StoneCat = 11104;
constexpr int StoneBear = 11101;
constexpr int Yellow = 10001;
constexpr int Green = 10002;

class PairTest : public PieceBoard {
protected:
    // Launches a plane with the bombs at those cells, as their swap does, and clears the piece it chose with another
    // hit while it flies. Gives the cell of that piece, once the board has settled.
    Cell ClearTheTargetInFlight(Cell sweet1, Cell sweet2, int load) {
        MatchManager& board = Match();
        BoardEffects::LaunchCarrier(board, Main(sweet2)->GetLocalPosition(), load, *Main(sweet1), *Main(sweet2));
        Ref<BombPlaneFly> plane;
        const auto chosen = [&] {
            plane = FindOpen<BombPlaneFly>();
            return plane && plane->GetTargetMatchItem();
        };
        Require(Game().RunUntil(chosen, 5), "The plane chose no target");
        const PieceRef target = plane->GetTargetMatchItem();
        const Cell cell = target->GetCell();
        board.SetClearMatchItem(cell.x, cell.y);
        EXPECT_TRUE(Game().RunUntil([&] { return !target; }, 2)) << "the target goes back to its pool";
        EXPECT_TRUE(FindOpen<BombPlaneFly>()) << "while the plane is still on its way";
        // Flying bombs and blasts do not keep the board from settling: wait for them first.
        EXPECT_TRUE(Game().RunUntil([] { return !FindOpen<BombPlaneFly>(); }, 5)) << "the plane lands";
        Do({"wait 1", "settle"});
        return cell;
    }
};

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

// Nothing but the stone cat serves a goal, so a plane that looked for another target would find none.
TEST_F(PairTest, APlaneWhoseTargetIsClearedInFlightDropsItsRocketsOnThatCell) {
    Open(R"(moves 10
goals stone-cat:2
colours red
fill none
spawners none
legend C=stone-cat
board
  . . . . . . .
  . . . . . P H
  y g C g y g y
)");
    EXPECT_EQ(ClearTheTargetInFlight({5, 1}, {6, 1}, CarrierLoad::RowRocket), (Cell{2, 2}));
    const Json state = State();
    EXPECT_EQ(Count(state, Yellow) + Count(state, Green), 0) << "the rockets swept the cat's row";
    EXPECT_EQ(Goal(state, StoneCat), 1);
}

TEST_F(PairTest, APlaneWhoseTargetIsClearedInFlightDropsItsTntOnThatCell) {
    Open(R"(moves 10
goals stone-cat:2
colours red
spawners none
legend C=stone-cat B=stone-bear
board
  B B B B B B B T P
  B B B B B B B B B
  B B B B B B B B B
  B B B B B B B B B
  B B C B B B B B B
  B B B B B B B B B
  B B B B B B B B B
)");
    EXPECT_EQ(ClearTheTargetInFlight({8, 0}, {7, 0}, CarrierLoad::Tnt), (Cell{2, 4}));
    const Json state = State();
    for (const Cell corner : {Cell{0, 2}, Cell{4, 2}, Cell{0, 6}, Cell{4, 6}}) {
        EXPECT_EQ(Hp(state, corner.x, corner.y), 2) << "in the blast: " << corner.x << "," << corner.y;
    }
    for (int y = 0; y < 7; ++y) EXPECT_EQ(Hp(state, 5, y), 3) << "out of it: 5," << y;
}

}  // namespace
}  // namespace Tolva
