// Bombs and their pairs, on boards filled with stone cats: they neither match nor fall, so every cat that goes was hit
// by the blast under test, and nothing else moves.
#include <fmt/format.h>

#include "board/BoardEffects.h"
#include "board/ItemIds.h"
#include "board/model/BoardStage.h"
#include "board/model/Cell.h"
#include "board/piece/MatchItem.h"
#include "board/pool/ObjectPoolManager.h"
#include "core/GData.h"
#include "core/Global.h"
#include "data/player/RoleData.h"
#include "tests/pieces/PieceBoard.h"

namespace Tolva {
namespace {

constexpr int StoneCat = 11104;
constexpr int Yellow = 10001;
constexpr int Red = 10003;

// A square of cats with the given items in it, each as "x,y=item".
std::string CatBoard(int side, std::vector<std::pair<Cell, std::string_view>> items, int goal = 0) {
    std::string text = fmt::format("moves 20\ngoals stone-cat:{}\ncolours yellow green\nspawners none\nboard\n",
                                   goal > 0 ? goal : side * side);
    for (int y = 0; y < side; ++y) {
        text += " ";
        for (int x = 0; x < side; ++x) {
            std::string_view item = "stone-cat";
            for (const auto& [cell, name] : items) {
                if (cell == Cell{x, y}) item = name;
            }
            text += fmt::format(" {}", item);
        }
        text += "\n";
    }
    return text;
}

class BombTest : public PieceBoard {};

TEST_F(BombTest, EachBlastHitsExactlyItsArea) {
    struct Case {
        std::string_view name;
        int side;
        std::vector<std::pair<Cell, std::string_view>> items;
        std::string_view move;
        int hit;  // Cats.
    };
    const Case cases[] = {
        {"a row rocket clears its row and nothing of its column", 7, {{{3, 3}, "row-rocket"}}, "poke 3 3", 6},
        {"a column rocket clears its column", 7, {{{3, 3}, "column-rocket"}}, "poke 3 3", 6},
        {"a TNT clears 5 x 5", 9, {{{4, 4}, "tnt"}}, "poke 4 4", 24},
        {"two TNTs clear 9 x 9", 11, {{{5, 5}, "tnt"}, {{5, 6}, "tnt"}}, "swap 5 5 5 6", 79},
        // The rocket's row, 7 cats, and the 20 more of the TNT's square that lie off that row.
        {"a rocket sets off the TNT it reaches", 9, {{{0, 4}, "row-rocket"}, {{6, 4}, "tnt"}}, "poke 0 4", 27},
        {"two light balls wipe the board", 6, {{{2, 2}, "L"}, {{3, 2}, "L"}}, "swap 2 2 3 2", 34},
        // Card-skill balls: the cat's blast covers 3 x 3, the whale's sweeps three rows from the left edge.
        {"the cat skill ball", 7, {{{3, 3}, "20012"}}, "poke 3 3", 8},
        {"the whale skill ball", 7, {{{4, 3}, "20018"}}, "poke 4 3", 20},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Open(CatBoard(test.side, test.items));
        const int before = Count(State(), StoneCat);
        Do({test.move, "settle"});
        const Json after = State();
        EXPECT_EQ(Count(after, StoneCat), before - test.hit);
        EXPECT_EQ(Goal(after, StoneCat), test.side * test.side - test.hit) << "each cat counts once";
    }
}

TEST_F(BombTest, WithTheAnimalPartnerASkillBallComesInItsAnimalFormAndGoesBackToIt) {
    Do("home 6");
    std::vector<CardData> cards = Global::Data->roleData->GetCardList();
    for (CardData& card : cards) card.isAnimal = card.Using;
    Global::Data->roleData->SetCardList(cards);
    Open(CatBoard(7, {{{3, 3}, "20012"}, {{5, 5}, "y"}}));
    ASSERT_TRUE(Match().IsAnimal);
    // A pool is made when a piece of its template is first wanted.
    const auto pool = [this](std::string_view name) { return Match().Stage().Pools().Find(name); };
    EXPECT_TRUE(pool("BombSkillTwoMatchItemB")) << "laid by the level";
    Match().CreateBoardMatchItem(*Main({3, 3}), ItemId::FirstSkillBall, 1);
    Do("settle");
    EXPECT_EQ(At(State(), "main", 5, 5), ItemId::FirstSkillBall) << "thrown onto the board";
    EXPECT_FALSE(pool("BombSkillTwoMatchItem")) << "no ball came in its plain form";
    Do({"poke 3 3", "settle"});
    const BaseObjectPool* balls = pool("BombSkillTwoMatchItemB");
    ASSERT_TRUE(balls);
    EXPECT_EQ(balls->IdleCount(), 1u) << "the ball that went off is back in its pool";
}

TEST_F(BombTest, PlaneHitsItsCrossThenFliesToAGoal) {
    Open(CatBoard(7, {{{3, 3}, "plane"}}, 48));
    Do({"poke 3 3", "settle"});
    const Json after = State();
    for (const Cell cell : {Cell{2, 3}, Cell{3, 2}, Cell{4, 3}, Cell{3, 4}}) {
        EXPECT_NE(At(after, "main", cell.x, cell.y), StoneCat) << cell.x << "," << cell.y;
    }
    EXPECT_EQ(Count(after, StoneCat), 48 - 5);
    EXPECT_EQ(Goal(after, StoneCat), 48 - 5);
}

TEST_F(BombTest, NothingFallsWhileTwoLightBallsWipeTheBoard) {
    Open(R"(moves 10
goals red:99
colours yellow green blue red
board
  . . . . . .
  . . . . . .
  . . . . . .
  . . . . . .
  . . . . . .
  . . . . . .
)");
    BoardEffects::BlastWholeBoard(Match(), Match().Stage().CalcPosition({2, 2}), {2, 2});
    ASSERT_TRUE(Match().Flow.StopAllBomb);
    bool fell = false;
    const bool ended = Game().RunUntil(
        [&] {
            if (!Match().Flow.StopAllBomb) return true;
            for (const Cell cell : Match().Stage().Cells()) {
                if (MatchItem* piece = Main(cell); piece && piece->IsIn(MatchState::FallingState)) fell = true;
            }
            return false;
        },
        5);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(fell);
    Do("settle");
    EXPECT_EQ(Count(State(), 0), 0) << "refilled once it is over";
}

TEST_F(BombTest, ASpentPlaneDoesNotGoOffAgain) {
    // As when a swap's result and the victory pass both reach the same bomb.
    Open(CatBoard(7, {{{3, 3}, "plane"}}, 48));
    MatchItem& plane = *Main({3, 3});
    plane.BombClear(0);
    plane.BombClear(0);
    Do("settle");
    EXPECT_EQ(Count(State(), StoneCat), 48 - 5) << "one cross and one plane";
}

TEST_F(BombTest, LightBallCountsEachPieceOfItsColourOnce) {
    // Only yellow and green come in afterwards, so no red can match later.
    Open(R"(moves 10
goals red:5
colours yellow green
board
  g y g y g
  y g y g y
  r L g y r
  g y r y g
  y g y g y
)");
    Do({"swap 1 2 0 2", "settle"});
    const Json after = State();
    EXPECT_EQ(Count(after, Red), 0);
    EXPECT_EQ(Goal(after, Red), 2);
}

TEST_F(BombTest, LightBallHitByAConvertedTntStillPicksAColour) {
    // The light ball and TNT turn the reds into TNTs; the one beside the second light ball sets it off with a
    // hurting hit, and that ball must then find the yellows, which no blast reaches.
    Open(CatBoard(9, {{{1, 1}, "L"},
                      {{2, 1}, "tnt"},
                      {{6, 3}, "r"},
                      {{1, 7}, "r"},
                      {{4, 7}, "r"},
                      {{7, 3}, "L"},
                      {{8, 6}, "y"},
                      {{7, 8}, "y"}}));
    Do({"swap 1 1 2 1", "settle"});
    const Json after = State();
    EXPECT_EQ(Count(after, ItemId::LightBall), 0);
    EXPECT_EQ(Count(after, Yellow), 0);
}

TEST_F(BombTest, LightBallWithARocketPlantsRocketsOfBothKindsInTurn) {
    Open(CatBoard(7, {{{1, 1}, "r"}, {{5, 1}, "r"}, {{1, 5}, "r"}, {{5, 5}, "r"}, {{6, 6}, "plane"}}));
    BoardEffects::TurnColorIntoBombs(Match(), Match().Stage().CalcPosition({3, 3}), {3, 3}, ItemId::RowRocket);
    const auto rockets = [this](int id) { return Count(State(), id); };
    ASSERT_TRUE(Game().RunUntil([&] { return rockets(ItemId::RowRocket) + rockets(ItemId::ColumnRocket) == 4; }));
    EXPECT_EQ(rockets(ItemId::RowRocket), 2);
    EXPECT_EQ(rockets(ItemId::ColumnRocket), 2);
    EXPECT_EQ(rockets(Red), 0);
    Do("settle");
    EXPECT_EQ(rockets(ItemId::RowRocket) + rockets(ItemId::ColumnRocket), 0) << "all of them went off";
}

}  // namespace
}  // namespace Tolva
