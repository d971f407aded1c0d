// Obstacles of several cells: one hit point for each blast however many of their cells it covers, and what each
// leaves behind. Stone cats fill the boards where nothing else may move, and a spare plane keeps each board from
// counting as one without a move.
#include "board/BoardEffects.h"
#include "board/ItemIds.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "engine/render/DrawOrder.h"
#include "pieces/obstacles/ChuanSongDaiMatchItem.h"
#include "tests/pieces/PieceBoard.h"

namespace Tolva {
namespace {

// Where the first drawn part of a piece comes in the frame's draw order.
size_t DrawnAt(const MatchItem& piece) {
    const std::vector<PlacedNode>& order = BuildDrawOrder();
    for (size_t i = 0; i < order.size(); ++i) {
        for (const Node* node = order[i].node; node; node = node->GetParent().Get()) {
            if (node == &piece.GetNode()) return i;
        }
    }
    return order.size();
}

class ObstacleTest : public PieceBoard {};

TEST_F(ObstacleTest, StripLosesItsFarEndToEachBlast) {
    Open(R"(moves 10
goals bunting-strip:1
colours yellow green
fill none
spawners none
legend C=stone-cat H=row-rocket
board
  C C C C C C C
  H . . . . . C
  C C C C C C C
path bunting-strip 1,1-5,1
)");
    Do({"poke 0 1", "settle"});
    const Json state = State();
    EXPECT_EQ(Hp(state, 1, 1), 3) << "one rocket over five cells is one hit";
    EXPECT_EQ(At(state, "main", 5, 1), 0);
    EXPECT_EQ(At(state, "main", 4, 1), ItemId::Strip);
}

TEST_F(ObstacleTest, MagnetEndsCloseInFromEitherSide) {
    Open(R"(moves 10
goals magnet:1
colours yellow green
fill none
spawners none
legend C=stone-cat P=plane
board
  C C C C C C C
  C . . . . . C
  C C C C C C P
path magnet 1,1-5,1
)");
    ASSERT_EQ(Hp(State(), 1, 1), 3);
    Hammer({3, 1});
    EXPECT_EQ(Main({1, 1})->Hp, 3) << "a body cell between the ends takes nothing";
    Hammer({1, 1});
    EXPECT_EQ(At(State(), "main", 1, 1), 0) << "end A has left the head's cell";
    Hammer({5, 1});
    Hammer({2, 1});
    const Json state = State();
    EXPECT_EQ(Count(state, ItemId::Magnet), 0);
    EXPECT_EQ(Goal(state, ItemId::Magnet), 0) << "counted once, at its last hit";
}

TEST_F(ObstacleTest, PieceInTheMagnetsFreedHeadCellTakesThePlayersSwipe) {
    Open(R"(moves 10
goals red:9
colours yellow green
fill none
spawners none
legend C=stone-cat P=plane
board
  C y C C C C
  C . . . . C
  C g y y C P
path magnet 1,1-4,1
)");
    const Json before = State();
    const int yellow = At(before, "main", 1, 0), green = At(before, "main", 1, 2);
    Hammer({1, 1});
    ASSERT_EQ(At(State(), "main", 1, 1), yellow) << "the yellow piece has fallen into the head's cell";
    ASSERT_EQ(Count(State(), ItemId::Magnet), 3) << "the proxies stay, and the head is drawn on";
    Do("swap 1 1 1 2");
    const Json state = State();
    EXPECT_EQ(state["moves"].AsInt(), 9) << "the swipe from the freed cell is a move";
    EXPECT_EQ(At(state, "main", 1, 2), green) << "it fell into the cleared line";
}

TEST_F(ObstacleTest, RabbitLaysGrassOverTheCellsAroundIt) {
    Open(R"(moves 10
goals grass-rabbit:1
colours yellow green
spawners none
legend C=stone-cat R=grass-rabbit P=plane
board
  R + C C C C
  + + C C C C
  C C C C C C
  C C C C C P
)");
    for (int hit = 0; hit < 5; ++hit) Hammer({0, 0});
    const Json state = State();
    int grass = 0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool inSquare = x <= 2 && y <= 2;  // From one up and left of its head, cut by the board's edge.
            EXPECT_EQ(At(state, "bottom", x, y) == ItemId::ThickGrass, inSquare) << x << "," << y;
            grass += inSquare;
        }
    }
    EXPECT_EQ(grass, 9);
}

TEST_F(ObstacleTest, RabbitsGrassIsDrawnUnderThePiecesOverIt) {
    // The grass's kind first comes to the board when the rabbit goes, after every kind of piece it grows under.
    // The cats' goal keeps the level open.
    Open(R"(moves 10
goals grass-rabbit:1 stone-cat:20
colours yellow green
spawners none
legend C=stone-cat R=grass-rabbit P=plane
board
  C C C C C C
  C R + y C C
  C + + g C C
  C y C C C P
)");
    for (int hit = 0; hit < 5; ++hit) Hammer({1, 1});
    for (const Cell cell : {Cell{0, 0}, Cell{3, 1}, Cell{3, 2}, Cell{1, 3}, Cell{2, 3}}) {
        const MatchItem* grass = Match().Stage().BomItem1All[cell];
        const MatchItem* piece = Main(cell);
        ASSERT_TRUE(grass && grass->MatchID == ItemId::ThickGrass) << cell.x << "," << cell.y;
        ASSERT_TRUE(piece) << cell.x << "," << cell.y;
        EXPECT_LT(DrawnAt(*grass), DrawnAt(*piece)) << "the piece at " << cell.x << "," << cell.y << " is hidden";
    }
}

TEST_F(ObstacleTest, GrassOfTheLevelIsDrawnUnderThePiecesTheLevelPlacesOverIt) {
    // The stone cats are placed before the grass under them, so their kind comes to the board first.
    Open(R"(moves 10
goals grass:2
colours yellow green
spawners none
legend C=stone-cat w=grass P=plane
board
  C C C
  C C P
under
  w . .
  . w .
)");
    for (const Cell cell : {Cell{0, 0}, Cell{1, 1}}) {
        const MatchItem* grass = Match().Stage().BomItem1All[cell];
        ASSERT_TRUE(grass && Main(cell)) << cell.x << "," << cell.y;
        EXPECT_LT(DrawnAt(*grass), DrawnAt(*Main(cell))) << cell.x << "," << cell.y;
    }
}

TEST_F(ObstacleTest, BigDogThrowsThreeSmallDogs) {
    // Four plain pieces that cannot match are where the small dogs can land.
    Open(R"(moves 10
goals big-dog:1
colours yellow green
spawners none
legend C=stone-cat D=big-dog P=plane
board
  D + C y C C
  + + C C C g
  C b C C C C
  C C C C r P
)");
    for (int hit = 0; hit < 3; ++hit) Hammer({0, 0});
    const Json state = State();
    EXPECT_EQ(Count(state, ItemId::SmallDog), 3);
    EXPECT_EQ(Goal(state, 11304), 0);
}

TEST_F(ObstacleTest, BeltAdvancesOnePlaceForEachMoveButNotForABooster) {
    Open(R"(moves 10
goals conveyor-belt:1
colours yellow green blue
fill none
spawners none
board
  y g y g y g
  g . r b . y
  y . g y . g
  g . . . . r
  r g y r r g
  g y r g y y
path conveyor-belt 1,1-1,3-4,3-4,1
)");
    auto& belt = dynamic_cast<ChuanSongDaiMatchItem&>(*Main({1, 1}));
    ChuanSongDaiItem* onHead = nullptr;
    for (const Ref<ChuanSongDaiItem>& box : belt.Boxes()) {
        if (box->Type != ChuanSongDaiItemType::First && box->X == 1 && box->Y == 1) onHead = box.Get();
    }
    ASSERT_TRUE(onHead);
    Hammer({0, 0});
    EXPECT_EQ(Cell(onHead->X, onHead->Y), Cell(1, 1)) << "a booster is no move";
    Do({"swap 2 4 2 5", "settle"});
    EXPECT_EQ(Cell(onHead->X, onHead->Y), Cell(1, 2));

    // Breaking every box that shows opens the belt's cells.
    for (int blow = 0; blow < ChuanSongDaiMatchItem::BoxHp; ++blow) {
        for (const Cell cell :
             {Cell{1, 1}, Cell{1, 2}, Cell{1, 3}, Cell{2, 3}, Cell{3, 3}, Cell{4, 3}, Cell{4, 2}, Cell{4, 1}}) {
            belt.ClearItem(cell.x, cell.y, 0);
        }
    }
    Do("settle");
    const Json state = State();
    EXPECT_EQ(Count(state, ItemId::Belt), 0);
    EXPECT_EQ(Goal(state, ItemId::Belt), 0);
}

TEST_F(ObstacleTest, BoxThatLeftAnOpenBeltTakesNoHits) {
    // The last cell is (0, 0), where a box that has left the belt waits unseen.
    Open(R"(moves 10
goals conveyor-belt:1
colours yellow green
fill none
spawners none
legend P=plane
board
  . . . .
  . . . .
  . . . P
path conveyor-belt 2,0-2,1-0,1-0,0
)");
    auto& belt = dynamic_cast<ChuanSongDaiMatchItem&>(*Main({2, 0}));
    belt.NextLoop();
    Do("settle");
    belt.ClearItem(0, 0, 0);
    for (const Ref<ChuanSongDaiItem>& box : belt.Boxes()) {
        const bool visible = box->Type != ChuanSongDaiItemType::First;
        if (visible && box->X == 0 && box->Y == 0) EXPECT_EQ(box->GetHp(), 1) << "the box on the cell";
        if (!visible) EXPECT_EQ(box->GetHp(), ChuanSongDaiMatchItem::BoxHp) << "the box that left";
    }
}

}  // namespace
}  // namespace Tolva
