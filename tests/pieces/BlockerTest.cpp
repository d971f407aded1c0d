// Blockers wear down one hit point a hit, each hit from its own bomb. Stone cats fill the rest of the board: they
// neither match nor fall, so nothing else touches the blocker.
#include "board/piece/MatchItem.h"
#include "tests/pieces/PieceBoard.h"

namespace Tolva {
namespace {

constexpr int StoneBear = 11101;
constexpr int Tortoise = 11050;
constexpr int TortoiseShell = 11051;

class BlockerTest : public PieceBoard {};

TEST_F(BlockerTest, BearLosesAHitPointToEachBlast) {
    Open(R"(moves 10
goals stone-bear:1
colours yellow green
spawners none
legend C=stone-cat B=stone-bear H=row-rocket V=column-rocket T=tnt
board
  C C C V C C C
  C C C C C C C
  C C C C C C C
  H C C B C C C
  C C C C C C C
  C C C C C T C
  C C C C C C C
)");
    EXPECT_EQ(Hp(State(), 3, 3), 3);
    Do({"poke 0 3", "settle"});
    EXPECT_EQ(Hp(State(), 3, 3), 2);
    Do({"poke 3 0", "settle"});
    EXPECT_EQ(Hp(State(), 3, 3), 1);
    Do({"poke 5 5", "settle"});
    const Json after = State();
    EXPECT_EQ(Count(after, StoneBear), 0);
    EXPECT_EQ(Goal(after, StoneBear), 0);
}

TEST_F(BlockerTest, TortoiseTurnsIntoItsShell) {
    Open(R"(moves 10
goals tortoise:1 stone-cat:99
colours yellow green
spawners none
legend C=stone-cat R=tortoise H=row-rocket
board
  C C C C C
  H C R C C
  C C C C C
)");
    Do({"poke 0 1", "settle"});
    const Json after = State();
    EXPECT_EQ(At(after, "main", 2, 1), TortoiseShell);
    EXPECT_EQ(Goal(after, Tortoise), 1) << "the tortoise itself is not counted";
}

TEST_F(BlockerTest, TortoiseTakesItsLastColourHitAsItsLastBlast) {
    Open(R"(moves 10
goals tortoise:1 stone-cat:99
colours yellow green
spawners none
legend C=stone-cat R=tortoise P=plane
board
  C C C C P
  C C R C C
)");
    Main({2, 1})->NorClear(0);
    EXPECT_TRUE(Game().RunUntil([this] { return At(State(), "main", 2, 1) == TortoiseShell; }, 2));
}

}  // namespace
}  // namespace Tolva
