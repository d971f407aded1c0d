// Collectables reach their counters through what they send flying, and each counts once.
#include "board/ItemIds.h"
#include "board/goals/GoalTracker.h"
#include "board/piece/MatchItem.h"
#include "tests/pieces/PieceBoard.h"

namespace Tolva {
namespace {

constexpr int Bird = 11003;
constexpr int Hen = 11004;
constexpr int Red = 10003;

class CollectableTest : public PieceBoard {};

TEST_F(CollectableTest, EachKindCountsOnceOnArrival) {
    // A spare plane keeps the board from counting as one without a move.
    Open(R"(moves 10
goals bird:3 hen:9 flower-pot:2
colours yellow green
spawners none
legend C=stone-cat Q=bird E=hen F=flower-pot H=row-rocket P=plane
board
  C C C C C C P
  H Q C E C F C
  C C C C C C C
  C C C C C Q C
)");
    Do({"poke 0 1", "settle"});
    const Json state = State();
    EXPECT_EQ(Count(state, Bird), 1);
    EXPECT_EQ(Goal(state, Bird), 2) << "the bird that went counts once";
    EXPECT_EQ(Goal(state, Hen), 8) << "one egg for the hit it survives";
    EXPECT_EQ(Count(state, Hen), 1);
    EXPECT_EQ(Goal(state, ItemId::Flower), 2) << "a third of a set flies nowhere yet";
}

TEST_F(CollectableTest, FlowerPotSendsASetForEveryThirdHit) {
    Open(R"(moves 10
goals flower-pot:2
colours yellow green
spawners none
legend C=stone-cat F=flower-pot P=plane
board
  C C C C P
  C C F C C
  C C C C C
)");
    for (int hit = 0; hit < 3; ++hit) Hammer({2, 1});
    Json state = State();
    EXPECT_EQ(Goal(state, ItemId::Flower), 1);
    EXPECT_EQ(Count(state, ItemId::Flower), 1) << "the pot stays";
    for (int hit = 0; hit < 3; ++hit) Hammer({2, 1});
    EXPECT_EQ(Goal(State(), ItemId::Flower), 0);
}

TEST_F(CollectableTest, LastColourHitEndsThePieceAndCountsItOnce) {
    struct Case {
        std::string_view item;
        Cell cell;
        int id;
    };
    // Each goal asks for one more than the board holds, so a second count would show.
    Open(R"(moves 10
goals owl:2 bird:2 hen:9999 big-dog:2
colours yellow green
spawners none
legend C=stone-cat O=owl Q=bird E=hen D=big-dog P=plane
board
  C C C C C C P
  C O C Q C E C
  C C C C C C C
  C D + C C C C
  C + + C C C C
)");
    for (const Case& test : {Case{"owl", {1, 1}, 11005}, Case{"bird", {3, 1}, Bird}, Case{"big dog", {1, 3}, 11304}}) {
        SCOPED_TRACE(test.item);
        MatchItem* piece = Main(test.cell);
        ASSERT_EQ(piece->MatchID, test.id);
        piece->Hp = 1;
        piece->NorClear(0);
        EXPECT_TRUE(Game().RunUntil([&] { return Count(State(), test.id) == 0; }, 3)) << "it leaves the board";
        Do("settle");
        Game().Wait(1);
        EXPECT_EQ(Goal(State(), test.id), 1);
    }
    // The hen has no clear clip of its own; its last hit must still take it off the board.
    MatchItem* hen = Main({5, 1});
    hen->Hp = 1;
    hen->NorClear(0);
    EXPECT_TRUE(Game().RunUntil([&] { return Count(State(), Hen) == 0; }, 3));
}

// The level's end waits for every flight of every kind: an egg that lands does not stand for a copy still flying.
TEST_F(CollectableTest, EveryKindOfFlightHoldsTheEndUntilItLands) {
    Open(R"(moves 10
goals red:5 hen:9
colours yellow green
spawners none
legend C=stone-cat E=hen P=plane
board
  C C C C P
  C r C E C
  C C C C C
)");
    GoalTracker& goals = Match().Goals();
    MatchItem* red = Main({1, 1});
    red->waitIndex = 60;  // Its copy sets off after the egg has landed.
    ASSERT_TRUE(goals.CheckIsCollectClear(*red));
    Match().SetClearMatchItem(3, 1);
    ASSERT_TRUE(Game().RunUntil([&] { return Goal(State(), Hen) == 8; }, 3)) << "the egg lands";
    EXPECT_EQ(Goal(State(), Red), 5);
    EXPECT_TRUE(goals.FlightsInAir()) << "the copy is still on its way";
    ASSERT_TRUE(Game().RunUntil([&] { return Goal(State(), Red) == 4; }, 3));
    EXPECT_FALSE(goals.FlightsInAir());
}

TEST_F(CollectableTest, ALastMoveWhoseGoalsOnlyTheirFlightsMeetIsWon) {
    Open(R"(moves 1
goals red:3 hen:1
colours yellow green
spawners none
legend E=hen
board
  y g y g
  g y E y
  r r g r
  y g y g
)");
    Do("swap 2 2 3 2");
    const Json state = State();
    EXPECT_EQ(state["result"].AsString(), "won");
    EXPECT_EQ(Goal(state, Red) + Goal(state, Hen), 0);
}

}  // namespace
}  // namespace Tolva
