// Collectables reach their counters through what they send flying, and each counts once.
#include "board/ItemIds.h"
#include "board/goals/GoalTracker.h"
#include "board/goals/MatchCollectItem.h"
#include "board/piece/MatchItem.h"
#include "board/play/TargetFinder.h"
#include "board/pool/ObjectPoolManager.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Sprite.h"
#include "pieces/collect/CollectMatchItem.h"
#include "tests/pieces/PieceBoard.h"

namespace Tolva {
namespace {

constexpr int Bird = 11003;
constexpr int Hen = 11004;
constexpr int Red = 10003;
constexpr int StoneCat = 11104;

class CollectableTest : public PieceBoard {
protected:
    // Whether something taken from that effect pool is out on the board.
    static bool Flying(std::string_view pool) {
        for (const Ref<ObjectPoolInfo>& pooled : Scene::Root().GetComponentsInChildren<ObjectPoolInfo>()) {
            if (pooled->poolName == pool && pooled->GetNode().IsActiveInHierarchy()) return true;
        }
        return false;
    }
};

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
    for (const Case& test :
         {Case{"owl", {1, 1}, ItemId::Owl}, Case{"bird", {3, 1}, Bird}, Case{"big dog", {1, 3}, 11304}}) {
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

TEST_F(CollectableTest, AGoalCopyFliesToWhereItsCounterStoodWhenItSetOut) {
    Open(R"(moves 10
goals red:5
colours yellow green
spawners none
legend C=stone-cat P=plane
board
  C C C C P
  C r C C C
  C C C C C
)");
    GoalTracker& goals = Match().Goals();
    MatchCollectItem& counter = *goals.ColDict.at(Red);
    MatchItem* red = Main({1, 1});
    const Vec2 start = red->GetPosition(), aim = counter.GetPosition();
    red->waitIndex = 30;
    ASSERT_TRUE(goals.CheckIsCollectClear(*red));
    counter.GetNode().SetPosition(aim + (aim - start));  // While the copy still waits its turn.
    Vec2 last = start;
    Game().onFrame = [&] {
        for (const Ref<CollectMatchItem>& copy : Scene::Root().GetComponentsInChildren<CollectMatchItem>()) {
            if (copy->GetNode().IsActiveInHierarchy()) last = copy->GetPosition();
        }
    };
    const bool landed = Game().RunUntil([&] { return Goal(State(), Red) == 4; }, 3);
    Game().onFrame = nullptr;
    ASSERT_TRUE(landed);
    EXPECT_LT(glm::distance(last, aim), 0.1f * glm::distance(aim, start));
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

TEST_F(CollectableTest, AGoalThatShowsZeroTakesNothingMoreAndIsAimedAtNoMore) {
    struct Case {
        std::string_view item;
        int id;
        Cell first, next;  // The piece that meets the goal, and the one hit after it.
        int hits;          // Colour hits that send one flight.
        std::string_view flight;
    };
    // The stone cats' goal keeps the level going once the others are met. Holes keep the rows and columns that a
    // rocket weighs short, so that the hen's row is the best one while the hen counts.
    Open(R"(moves 10
goals hen:1 flower-pot:1 yellow-box:1 bird:1 owl:1 stone-cat:99
colours yellow green
spawners none
legend C=stone-cat E=hen F=flower-pot Y=yellow-box Q=bird O=owl P=plane
board
  # # # # # # # # # P
  C E # F # Y # Y # #
  # # # # # # # # # C
  Q # Q # O # O # # #
)");
    const Case cases[] = {{"hen", Hen, {1, 1}, {1, 1}, 1, "CollectEgg"},
                          {"flower pot", ItemId::Flower, {3, 1}, {3, 1}, 3, "CollectFlowerThree"},
                          {"small box", ItemId::FirstSmallBox, {5, 1}, {7, 1}, 1, "CollectSmallBox"},
                          {"bird", Bird, {0, 3}, {2, 3}, 1, "CollectBird"},
                          {"owl", ItemId::Owl, {4, 3}, {6, 3}, 1, "CollectBird"}};
    GoalTracker& goals = Match().Goals();
    const auto hit = [&](Cell cell, int hits) {
        for (int i = 0; i < hits; ++i) {
            MatchItem* piece = Main(cell);
            ASSERT_TRUE(piece);
            piece->NorClear(0);
            Game().Wait(0.05f);
        }
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.item);
        hit(test.first, test.hits);
        ASSERT_TRUE(Game().RunUntil([&] { return Goal(State(), test.id) == 0 && !Flying(test.flight); }, 4));
        const int tally = goals.CurMissionProcessDic[test.id];

        hit(test.next, test.hits);
        EXPECT_FALSE(Game().RunUntil([&] { return Flying(test.flight); }, 2)) << "nothing flies to a met goal";
        EXPECT_FALSE(goals.ColDict.contains(test.id)) << "the met goal is dropped";
        // The hen and the pot stay to be hit again; what they lay or grow for a goal is tallied as it is sent.
        if (test.first == test.next) EXPECT_EQ(goals.CurMissionProcessDic[test.id], tally) << "nothing was sent";
    }
    Do("settle");
    MatchItem* hen = Main({1, 1});
    ASSERT_TRUE(hen);
    EXPECT_FALSE(hen->ToFindBarrierSelf());
    // The other kinds stay what any blocker is to a rocket: something in the way.
    for (int pick = 0; pick < 40; ++pick) {
        const MatchItem* plane = Match().Finder().GetFirstClearItem();
        ASSERT_TRUE(plane);
        EXPECT_EQ(plane->Data->CollectID, StoneCat) << "a plane goes for the open goal";
        EXPECT_NE(Match().Finder().GetHorClearItem(), hen) << "no rocket aims at a hen whose eggs are all in";
        EXPECT_NE(Match().Finder().GetVorClearItem(), hen);
    }
}

TEST_F(CollectableTest, ABoxGivenAnUnknownIdOnItsReuseTakesItsTemplatesLook) {
    Open(R"(moves 10
goals stone-cat:4
colours yellow green
spawners none
legend C=stone-cat R=red-box P=plane
board
  C R P
  C C C
)");
    MatchItem* box = Main({1, 0});
    ASSERT_TRUE(box);
    const auto look = [&] {
        std::vector<std::string> names;
        for (const Ref<Sprite>& sprite : box->MatchSprite) names.push_back(sprite->GetSpriteName());
        return names;
    };
    ASSERT_EQ(look().front(), "BoxRed");
    // The pool hands the red box's object out again, for a row whose id names no colour.
    static GMatchItemData unknown;
    unknown = *box->Data;
    unknown.ID = ItemId::LastSmallBox + 1;
    box->InitializeItem(1, 0, &unknown, Match());
    const std::vector<std::string> names = look();
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], "BoxYellow");
    EXPECT_EQ(names[1], "BoxYellow");
    EXPECT_EQ(names[2], "BoxYellow01");
    EXPECT_EQ(names[3], "StarYellow");
    box->InitializeItem(1, 0, Global::GetGMatchItemData(ItemId::FirstSmallBox + 2), Match());
}

}  // namespace
}  // namespace Tolva
