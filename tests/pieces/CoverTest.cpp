// Covers take the hits meant for the piece under them, and the curtain is worn down by the copies of its colour.
#include "board/BoardEffects.h"
#include "board/MatchTools.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/piece/PieceRef.h"
#include "board/tiles/MatchAutoItem.h"
#include "pieces/collect/CollectMatchItem.h"
#include "tests/pieces/PieceBoard.h"

namespace Tolva {
namespace {

constexpr int StoneCat = 11104;
constexpr int Ice = 14001;

class CoverTest : public PieceBoard {};

TEST_F(CoverTest, IceTakesTheBlastsAndLeavesThePieceUnderIt) {
    Open(R"(moves 10
goals ice:1
colours yellow green
spawners none
legend C=stone-cat H=row-rocket V=column-rocket i=ice
board
  C C C V C
  C C C C C
  H C C C C
  C C C C C
over
  . . . . .
  . . . . .
  . . . i .
  . . . . .
)");
    ASSERT_EQ(At(State(), "top", 3, 2), Ice);
    Do({"poke 0 2", "settle"});
    Json state = State();
    EXPECT_EQ(At(state, "top", 3, 2), Ice) << "two coats";
    EXPECT_EQ(At(state, "main", 3, 2), StoneCat);
    Do({"poke 3 0", "settle"});
    state = State();
    EXPECT_EQ(At(state, "top", 3, 2), 0);
    EXPECT_EQ(At(state, "main", 3, 2), StoneCat);
    EXPECT_EQ(Goal(state, Ice), 0);
}

// The copies of cleared reds fly into a red curtain; only yellow and green come in afterwards.
constexpr std::string_view CurtainBoard = R"(moves 10
goals red-curtain-2x2:1
colours yellow green
legend W=red-curtain-2x2
board
  g y g y g
  y g y g y
  r L g y r
  g y r y g
  y g y g y
over
  . . . . .
  . . . . .
  . . . . .
  . . . W +
  . . . + +
)";

TEST_F(CoverTest, CurtainCountsDownAsItsColourFliesIn) {
    Open(CurtainBoard);
    MatchItem* head = Top({3, 3});
    ASSERT_TRUE(head && head->isSpecialHead);
    const int before = head->Hp;
    Do({"swap 1 2 0 2", "settle"});
    EXPECT_EQ(Top({3, 3})->Hp, before - 3) << "one for each red";
}

TEST_F(CoverTest, AHitOnAnyPartOfACurtainWearsDownItsHead) {
    Open(CurtainBoard);
    MatchItem& head = *Top({3, 3});
    const int before = head.Hp;
    Hammer({4, 4});
    EXPECT_EQ(head.Hp, before - 1);
    EXPECT_EQ(Top({4, 4})->Hp, Top({4, 3})->Hp) << "the other parts keep step";

    // Its last hit point going to the hammer, it stops taking its colour.
    head.Hp = 1;
    Hammer({3, 4});
    EXPECT_TRUE(Match().Stage().CurtainCollectMatchItemList.empty());
    for (const Cell cell : {Cell{3, 3}, Cell{4, 3}, Cell{3, 4}, Cell{4, 4}}) EXPECT_FALSE(Top(cell));
}

TEST_F(CoverTest, ACopyWhoseCurtainWentBeforeItSetOffStillFliesToWhereTheGemWas) {
    Open(CurtainBoard);
    MatchItem& head = *Top({3, 3});
    MatchItem& red = *Main({0, 2});
    ASSERT_TRUE(red.Data);
    const Vec2 gem = head.AimPoint();
    const Vec2 start = red.GetPosition();
    const Ref<CollectMatchItem> copy =
        MatchTools::GetEffect<CollectMatchItem>("CollectMatchItem", red.GetLocalPosition());
    copy->InitCurtainCollect(Match(), *red.Data, head, 300);

    const PieceRef curtain(head);
    head.Hp = 1;
    BoardEffects::SwingHammer(Match(), {3, 3});
    ASSERT_TRUE(Game().RunUntil([&] { return !curtain; }, 2.5)) << "the curtain goes before the copy sets off";
    ASSERT_TRUE(copy->GetNode().IsActiveInHierarchy());

    // Its wait over, it sets off, and lands where the gem was.
    ASSERT_TRUE(Game().RunUntil([&] { return glm::distance(copy->GetNode().GetPosition(), start) > 0.01f; }, 3));
    Do("settle");
    EXPECT_FALSE(copy->GetNode().IsActiveInHierarchy()) << "back in its pool";
    EXPECT_LT(glm::distance(copy->GetNode().GetPosition(), gem), 0.001f);
}

// The quarter pictures of a honey cover's tile.
std::vector<std::string> Quarters(MatchItem& honey) {
    std::vector<std::string> names;
    for (const Ref<Sprite>& quarter : honey.GetNode().GetComponentInChildren<MatchAutoItem>()->SprList) {
        names.push_back(quarter->GetSpriteName());
    }
    return names;
}

TEST_F(CoverTest, HoneyRunsTogetherWithItsNeighbours) {
    Open(R"(moves 10
goals honey:3
colours yellow green
spawners none
legend C=stone-cat h=honey P=plane
board
  C C C C C P
  C C C C C C
  C C C C C C
over
  . . . . . .
  . h . h h .
  . . . . . .
)");
    const std::vector<std::string> alone = Quarters(*Top({1, 1}));
    EXPECT_NE(Quarters(*Top({3, 1})), alone);
    Hammer({4, 1});
    ASSERT_FALSE(Top({4, 1}));
    EXPECT_EQ(Quarters(*Top({3, 1})), alone) << "on its own again";
}

}  // namespace
}  // namespace Tolva
