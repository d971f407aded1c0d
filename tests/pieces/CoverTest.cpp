// Covers take the hits meant for the piece under them, and the curtain is worn down by the copies of its colour.
#include "board/BoardEffects.h"
#include "board/MatchTools.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/piece/PieceRef.h"
#include "board/tiles/MatchAutoItem.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Label.h"
#include "pieces/collect/CollectMatchItem.h"
#include "tests/pieces/PieceBoard.h"
#include "tools/driver/SceneQueries.h"

namespace Tolva {
namespace {

// Lays ice, honey or a curtain over small boards and checks how the covers take hits and flying
// copies, and how they are drawn. The hit tests compare State() and the live pieces from Top() and
// Main() before and after a move. The drawing tests capture the window with and without a part and
// compare pixels through Difference and Ink, while Quarters compares honey by the names of its
// sprites.
constexpr int StoneCat = 11104;
constexpr int Ice = 14001;

class CoverTest : public PieceBoard {};

// The ice lies where the row of one rocket crosses the column of the other, so each poke is one
// hit from a separate bomb. The first leaves the ice in place, the second removes it and meets the
// goal.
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
    // The blast that takes the last coat must not reach the cat in the same hit.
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

// The light ball is swapped with the red at 0,2 and clears that colour. The board holds three
// reds, at 0,2, 4,2 and 2,3, and each sends one copy, so the count drops by exactly 3.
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
    // The far corner from the head, which sits at 3,3, so the hit has to be passed on.
    Hammer({4, 4});
    EXPECT_EQ(head.Hp, before - 1);
    EXPECT_EQ(Top({4, 4})->Hp, Top({4, 3})->Hp) << "the other parts keep step";

    // Its last hit point going to the hammer, it stops taking its colour.
    head.Hp = 1;
    Hammer({3, 4});
    // The curtain must leave the stage's list of those that collect copies, and all four cells
    // must come free, not just the one struck.
    EXPECT_TRUE(Match().Stage().CurtainCollectMatchItemList.empty());
    for (const Cell cell : {Cell{3, 3}, Cell{4, 3}, Cell{3, 4}, Cell{4, 4}}) EXPECT_FALSE(Top(cell));
}

TEST_F(CoverTest, ACopyWhoseCurtainWentBeforeItSetOffStillFliesToWhereTheGemWas) {
    Open(CurtainBoard);
    MatchItem& head = *Top({3, 3});
    MatchItem& red = *Main({0, 2});
    ASSERT_TRUE(red.Data);
    // Read now, because the curtain will be gone by the time the landing place is checked.
    const Vec2 gem = head.AimPoint();
    const Vec2 start = red.GetPosition();
    const Ref<CollectMatchItem> copy =
        MatchTools::GetEffect<CollectMatchItem>("CollectMatchItem", red.GetLocalPosition());
    copy->InitCurtainCollect(Match(), *red.Data, head, 300);

    // The plain reference cannot tell that the piece has left the board; the PieceRef tests false
    // once it has.
    const PieceRef curtain(head);
    head.Hp = 1;
    // The swing is only started here, and RunUntil then steps the game, so the test can stop while
    // the copy is still waiting.
    BoardEffects::SwingHammer(Match(), {3, 3});
    ASSERT_TRUE(Game().RunUntil([&] { return !curtain; }, 2.5)) << "the curtain goes before the copy sets off";
    ASSERT_TRUE(copy->GetNode().IsActiveInHierarchy());

    // Its wait over, it sets off, and lands where the gem was.
    ASSERT_TRUE(Game().RunUntil([&] { return glm::distance(copy->GetNode().GetPosition(), start) > 0.01f; }, 3));
    Do("settle");
    EXPECT_FALSE(copy->GetNode().IsActiveInHierarchy()) << "back in its pool";
    EXPECT_LT(glm::distance(copy->GetNode().GetPosition(), gem), 0.001f);
}

// A pool of honey on its own, over a board that is the same without it.
std::string LoneHoneyBoard(std::string_view cover) {
    // Only the middle cell of the upper layer varies, "h" for honey or "." for none, so any change
    // between the two captures comes from the pool.
    return fmt::format(R"(moves 10
goals red:99
colours yellow green
spawners none
legend C=stone-cat h=honey
board
  C C C
  C C C
  C C C
over
  . . .
  . {} .
  . . .
)",
                       cover);
}

// Of any colour channel, in levels of 255.
int Difference(uint32_t a, uint32_t b) {
    // The largest gap among the three low bytes; the top byte is ignored. For 0x102030 and
    // 0x122530 the gaps are 2, 5 and 0, so the result is 5.
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        // The casts come before the subtraction, as an unsigned difference below zero would wrap
        // round to a huge number.
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
    }
    return most;
}

TEST_F(CoverTest, AHoneyPoolLeavesTheBoardOutsideItsRoundedRimAsItWas) {
    constexpr float Half = BoardStage::CellSize / 2;
    struct Point {
        std::string_view name;
        Vec2 local;  // From the cell's centre, upward.
        bool covered;
    };
    // The pool's corners are round, and its rim lies a little inside the cell.
    const Point points[] = {
        {"the cell's upper left corner", {-Half + 2, Half - 2}, false},
        {"the cell's lower right corner", {Half - 2, -Half + 2}, false},
        {"the rim along the top", {0, Half - 6}, true},
        {"the rim down the left", {-Half + 6, 0}, true},
    };
    Open(LoneHoneyBoard("h"));
    Do("wait 1");
    // The pixels are worked out while the honey is there, since the second board has no piece in
    // that cell to measure from.
    std::vector<Vec2i> pixels;
    for (const Point& point : points)
        pixels.emplace_back(WorldToWindow(Top({1, 1})->GetNode().TransformPoint(point.local)));
    const Bitmap honey = Renderer::Capture();
    Open(LoneHoneyBoard("."));
    Do("wait 1");
    const Bitmap board = Renderer::Capture();

    for (size_t i = 0; i < std::size(points); ++i) {
        SCOPED_TRACE(points[i].name);
        const int change = Difference(honey.At(pixels[i].x, pixels[i].y), board.At(pixels[i].x, pixels[i].y));
        // A change of 9 to 40 levels fails either kind of point, which keeps a faint rim or a
        // faint shadow from passing.
        if (points[i].covered) {
            EXPECT_GT(change, 40) << "drawn at all";
        } else {
            EXPECT_LE(change, 8) << "no dark corner or edge outside the rim";
        }
    }
}

// Where the first capture differs from the second, in window pixels, within the area.
std::optional<Rect> Ink(const Bitmap& with, const Bitmap& without, const Rect& area) {
    constexpr int Visible = 24;
    std::optional<Rect> ink;
    // The area may reach past the window, so it is clipped to the bitmap before any pixel is read.
    for (int y = std::max(0, int(area.min.y)); y < std::min(with.size.y, int(area.max.y)); ++y) {
        for (int x = std::max(0, int(area.min.x)); x < std::min(with.size.x, int(area.max.x)); ++x) {
            if (Difference(with.At(x, y), without.At(x, y)) <= Visible) continue;
            const Rect pixel{Vec2(x, y), Vec2(x + 1, y + 1)};
            // Boxes run to the far edge of a pixel: one changed pixel at 7,3 gives 7,3 to 8,4.
            // With no visible change the result stays empty.
            ink = ink ? ink->Union(pixel) : pixel;
        }
    }
    return ink;
}

TEST_F(CoverTest, ACurtainsCountLiesInsideItsPillAndClearOfItsGem) {
    Open(CurtainBoard);
    Do("wait 1");
    const Node& curtain = Top({3, 3})->GetNode();
    const Ref<Node> plate = curtain.Find("SpriteObj/Plate"), gem = curtain.Find("SpriteObj/BaoShi"),
                    count = curtain.Find("SpriteObj/CuratinHpLabel");
    // All four parts are hidden first, so the bare capture shows none of them and each can then be
    // measured alone.
    for (const char* part : {"SpriteObj/Cloth", "SpriteObj/Plate", "SpriteObj/BaoShi", "SpriteObj/CuratinHpLabel"}) {
        curtain.Find(part)->SetActive(false);
    }
    const Rect plateBox = WindowRect(*plate);
    // One plate's size is added on every side, so digits that stick out of the pill are still
    // found: a plate from 100 to 160 is searched from 40 to 220.
    const Rect area{plateBox.min - plateBox.Size(), plateBox.max + plateBox.Size()};
    const Bitmap bare = Renderer::Capture();
    // Each part is drawn on its own over the board, and found by what it changes.
    const auto inkOf = [&](const Ref<Node>& part) {
        part->SetActive(true);
        const std::optional<Rect> ink = Ink(Renderer::Capture(), bare, area);
        // Hidden again, or this part would count as ink of the next one.
        part->SetActive(false);
        return ink;
    };
    const std::optional<Rect> pill = inkOf(plate), icon = inkOf(gem);
    ASSERT_TRUE(pill && icon);
    for (const char* text : {"10", "88", "5"}) {
        SCOPED_TRACE(text);
        // The label is set directly, so texts of different widths can be tried without changing
        // the curtain's hit points.
        count->GetComponent<Label>()->SetText(text);
        const std::optional<Rect> digits = inkOf(count);
        ASSERT_TRUE(digits);
        EXPECT_GE(digits->min.y, pill->min.y) << "above the pill";
        EXPECT_LE(digits->max.y, pill->max.y) << "below the pill";
        EXPECT_LE(digits->max.x, pill->max.x) << "out at the pill's end";
        EXPECT_GE(digits->min.x, icon->max.x) << "over the gem";
    }
}

// The quarter pictures of a honey cover's tile.
std::vector<std::string> Quarters(MatchItem& honey) {
    std::vector<std::string> names;
    // The names keep the order of SprList, so two lists are equal only if every quarter shows the
    // same picture.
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
    // The pool at 1,1 has no neighbour and serves as the pattern for a lone one, so no sprite name
    // has to be written here.
    const std::vector<std::string> alone = Quarters(*Top({1, 1}));
    EXPECT_NE(Quarters(*Top({3, 1})), alone);
    Hammer({4, 1});
    ASSERT_FALSE(Top({4, 1}));
    // This pool was not hit itself; losing its neighbour must be enough to change its pictures
    // back.
    EXPECT_EQ(Quarters(*Top({3, 1})), alone) << "on its own again";
}

}  // namespace
}  // namespace Tolva
