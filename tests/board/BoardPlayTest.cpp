// Swaps, matches, boosters from shapes, gravity and refill, played through real input on small boards.
#include <string_view>
#include <utility>

#include <gmock/gmock.h>

#include "board/ItemIds.h"
#include "board/goals/MoveBudget.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/piece/PieceRef.h"
#include "board/play/FlyInLauncher.h"
#include "board/play/LevelOutcome.h"
#include "data/events/ActivityHooks.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "tests/board/BoardFixture.h"

namespace Tolva {
namespace {

class BoardPlayTest : public BoardFixture {};

// Ten moves, a red goal out of reach and no spawners: the board holds only what is drawn.
constexpr std::string_view Unfed = "moves 10\ngoals red:9\ncolours y g\nfill none\nspawners none";

// A board with no line: a swap of its top-left corner matches nothing.
constexpr std::string_view NoLineBoard = R"(
board
  r g b y b
  g b y r y
  b y r g g
  y g b g y
)";

TEST_F(BoardPlayTest, ASwapThatMatchesNothingSlidesBackAtNoCost) {
    Open(Unfed, NoLineBoard);
    const auto before = Main();
    Do("swap 0 0 1 0");
    EXPECT_EQ(Main(), before);
    EXPECT_EQ(Do("board")["moves"].AsInt(), 10);
    EXPECT_EQ(Do("board")["result"].AsString(), "playing");
}

// A blast that reaches a piece while it slides back from a swap that matched nothing clears it all the same: the
// slide's end must not take over the piece, which would then stand on its cell for good and the level never end.
TEST_F(BoardPlayTest, APieceBlastedOnItsWayBackFromAFailedSwapIsCleared) {
    Open(Unfed, NoLineBoard);
    const int partner = Main()[0][1];
    bool blasted = false;
    Game().onFrame = [&] {
        MatchItem* piece = PieceAt({0, 0});
        if (blasted || !piece || !piece->IsIn(MatchState::MoveState)) return;
        piece->SetBombClearState();
        blasted = true;
    };
    Do("swap 0 0 1 0");
    Game().onFrame = nullptr;
    ASSERT_TRUE(blasted);
    const auto clearing = [&] {
        for (const Cell cell : Board()->Stage().Cells()) {
            if (PieceAt(cell) && PieceAt(cell)->IsIn(MatchState::ClearBombState)) return true;
        }
        return false;
    };
    EXPECT_TRUE(RunUntil([&] { return !clearing(); }, 3)) << "the blasted piece still waits to be cleared";
    EXPECT_EQ(Main()[0][1], partner) << "its partner is back on its own cell";
    ForgiveMissingBombs();
}

TEST_F(BoardPlayTest, ALineOfThreeClearsCountsItsGoalAndTheColumnsFallAndRefill) {
    Open("moves 10\ngoals red:3\ncolours y g\nfill none", RedLineBoard);
    Do("swap 2 2 3 2");
    const Json board = Do("board");
    EXPECT_EQ(Board()->Outcome().EndStep, 9) << "one move spent";
    EXPECT_EQ(board["result"].AsString(), "won") << "the last red goal was met";
    for (const Json& row : board["main"].Items()) {
        for (const Json& cell : row.Items()) EXPECT_NE(cell.AsInt(), 0) << "every cell was refilled";
    }
    ForgiveMissingBombs();
}

TEST_F(BoardPlayTest, ACascadeRaisesTheComboSound) {
    Open(R"(
moves 10
goals red:30
colours y g b o p
fill none
board
  r y b
  r b g
  g g b
  r b y
)");
    Audio::ClearHistory();
    // The green line clears; the reds above it fall into a column of three.
    Do("swap 2 1 2 2");
    std::vector<std::string> combo;
    for (const std::string& sound : Audio::History())
        if (sound.starts_with("match_explode")) combo.push_back(sound);
    ASSERT_GE(combo.size(), 2u);
    EXPECT_EQ(combo[0], "match_explode00");
    EXPECT_EQ(combo[1], "match_explode01") << "each line of a cascade sounds one step higher";
    ForgiveMissingBombs();
}

// Every shape leaves its booster in the cell that the pressed piece moved into.
struct ShapeCase {
    const char* name;
    const char* rows;
    Cell pressed, target;
    int booster;
};

class BoosterFromShapeTest : public BoardFixture, public testing::WithParamInterface<ShapeCase> {};

TEST_P(BoosterFromShapeTest, LeavesItsBoosterInTheMovedCell) {
    const ShapeCase& shape = GetParam();
    Open(fmt::format("moves 10\ngoals blue:50\ncolours y g\nfill none\nspawners none\nboard\n{}", shape.rows));
    int madeAt = -1;
    Game().onFrame = [&] {
        const Ref<MatchManager> board = Board();
        if (!board) return;
        const MatchItem* piece = board->Stage().ItemAll[shape.target];
        if (!piece) return;
        const bool marked = piece->IsIn(MatchState::CreateState) && piece->NextCreateMatchId == shape.booster;
        if (marked || piece->MatchID == shape.booster) madeAt = shape.booster;
    };
    Do(fmt::format("swap {} {} {} {}", shape.pressed.x, shape.pressed.y, shape.target.x, shape.target.y));
    Game().onFrame = nullptr;
    EXPECT_EQ(madeAt, shape.booster) << shape.name;
    EXPECT_EQ(Do("board")["moves"].AsInt(), 9);
    ForgiveMissingBombs();
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BoosterFromShapeTest,
    testing::Values(
        ShapeCase{"square", "  r r g y\n  r y r g\n  g y g y\n", {2, 1}, {1, 1}, ItemId::Plane},
        ShapeCase{"row of four", "  r r y r g\n  g y r g y\n  y g y g g\n", {2, 1}, {2, 0}, ItemId::ColumnRocket},
        ShapeCase{"column of four", "  r g y\n  r y g\n  g r y\n  r g y\n  y g g\n", {1, 2}, {0, 2}, ItemId::RowRocket},
        ShapeCase{"L of five", "  r g y g\n  r y g y\n  y r r g\n  r y g y\n", {0, 3}, {0, 2}, ItemId::Tnt},
        ShapeCase{"row of five", "  r r y r r\n  g y r g y\n  y g y g g\n", {2, 1}, {2, 0}, ItemId::LightBall}),
    [](const testing::TestParamInfo<ShapeCase>& info) {
        std::string name = info.param.name;
        std::ranges::replace(name, ' ', '_');
        return name;
    });

TEST_F(BoardPlayTest, PiecesCrossHolesAndOnlySpawnersRefill) {
    Open(R"(
moves 10
goals red:9
colours b g y o
fill none
board
  g y .
  y g r
  # # r
  . . .
  y g r
spawners 1,0
)");
    Do("settle");
    const auto rows = Main();
    EXPECT_NE(rows[3][0], 0) << "the piece above the hole crossed it";
    EXPECT_EQ(rows[2][0], 0) << "a hole holds nothing";
    EXPECT_EQ(rows[2][1], 0);
    EXPECT_EQ(rows[0][0], 0) << "no spawner feeds the top of the first column";
    EXPECT_EQ(rows[0][2], 0) << "nor of the last";
    EXPECT_NE(rows[1][0], 0) << "a piece slid down from the spawner's column";
    ForgiveMissingBombs();
}

// The bird (11003) falls but is not a plain piece, so the cell that the cat leaves is the only one a thrown piece can
// take; the bird beside it could slide into it.
TEST_F(BoardPlayTest, ACellThatAPieceIsThrownIntoIsKeptFromSlidesUntilItLands) {
    Open(Unfed, R"(
board
  S S S S P
  S 11003 S S S
  S S S S S
)");
    const Ref<MatchManager> board = Board();
    const PieceRef bird = PieceAt({1, 1});
    board->SetClearMatchItem(2, 2);
    bool thrown = false;
    Game().onFrame = [&] {
        const MatchItem* free = PieceAt({2, 2});
        if (thrown || !free || free->Type != MatchType::EMPTY) return;
        thrown = true;
        board->FlyIns().CreateBoardMatchItemSheep(board->GetNode(), ItemId::FirstColor, 1);
    };
    Do({"wait 2", "settle"});
    Game().onFrame = {};
    ASSERT_TRUE(thrown);
    ASSERT_TRUE(bird);
    EXPECT_EQ(PieceAt(bird->GetCell()), bird.Get()) << "the grid holds the bird where it stands";
    EXPECT_EQ(bird->GetCell(), (Cell{1, 1})) << "it waited";
    EXPECT_EQ(Main()[2][2], ItemId::FirstColor) << "the thrown piece landed";
    ForgiveMissingBombs();
}

// The win streak throws its bombs 0.2 s apart, and a board that was steady before the first throw must not free that
// throw's cell before its flight has begun: the only free piece here is the yellow one.
TEST_F(BoardPlayTest, APieceThrownJustAfterAnotherLeavesItsCellToIt) {
    Open(Unfed, R"(
board
  S S S S P
  S S y S S
  S S S S S
)");
    const Ref<MatchManager> board = Board();
    board->FlyIns().CreateBoardMatchItemSheep(board->GetNode(), ItemId::Plane, 1);
    Game().RunFrame();
    board->FlyIns().CreateBoardMatchItemSheep(board->GetNode(), ItemId::RowRocket, 1);
    Do({"wait 2", "settle"});
    EXPECT_EQ(Main()[1][2], ItemId::Plane) << "the first throw took the yellow piece's cell";
    EXPECT_EQ(Do("strays")["strays"].Items().size(), 0U) << "no piece is left on the board outside its cells";
    ForgiveMissingBombs();
}

// The bombs of the win streak's last step, which a player who has won four levels in a row takes into the next.
class FullStreak final : public ActivityHooks {
public:
    std::string ToNextContinueLevel() override { return "20000,1,20005,1,20003,1,20004,1"; }
};

class StreakStartTest : public GameTest {};

// With a full streak on this seed, the thirteenth level starts as the whole story once reached it: a later bomb of the
// streak was thrown onto the plane's cell a moment after the plane, and the plane, dropped from the grid, stayed drawn
// over that bomb and took its presses, so that no move could be made there.
TEST_F(StreakStartTest, EachBombOfTheStreakLandsOnACellOfItsOwnAndThePlayGoesOn) {
    options.offline = true;
    options.seed = 9;
    Do("wait 0.1");
    const FullStreak streak;  // Over the game's own event hooks.
    Do("level 13");
    const Json board = Do("board");
    int bombs = 0;
    for (const Json& row : board["main"].Items()) {
        for (const Json& id : row.Items()) bombs += id.AsInt() >= ItemId::Plane && id.AsInt() <= ItemId::LightBall;
    }
    EXPECT_EQ(bombs, 4) << "the plane, the rocket, the TNT and the light ball";
    EXPECT_EQ(Do("strays")["strays"].Items().size(), 0U);
    const std::string result = Do("autoplay")["result"].AsString();
    EXPECT_TRUE(result == "won" || result == "lost") << result;
}

TEST_F(BoardPlayTest, AnIdleBoardHintsItsBestMoveAfterThreeSeconds) {
    Open(Unfed, RedLineBoard);
    const auto tipped = [this] {
        for (const Cell cell : Board()->Stage().Cells()) {
            const MatchItem* piece = PieceAt(cell);
            if (piece && piece->MatchAnimator && piece->MatchAnimator->GetCurrentState().starts_with("Tip_")) {
                return true;
            }
        }
        return false;
    };
    Game().Wait(2.5f);
    EXPECT_FALSE(tipped()) << "not before three idle seconds";
    EXPECT_TRUE(RunUntil(tipped, 2)) << "a piece of a move shows its way";
}

TEST_F(BoardPlayTest, ABombPairWithNoCombinationSlidesBackAtNoCost) {
    Open(Unfed, R"(
board
  K P g y
  g y r r
  y g y g
)");
    Do("swap 1 0 0 0");
    const auto rows = Main();
    EXPECT_EQ(rows[0][0], 20012);
    EXPECT_EQ(rows[0][1], ItemId::Plane);
    EXPECT_EQ(Do("board")["moves"].AsInt(), 10);
}

TEST_F(BoardPlayTest, AKindWithNoLayerIsPlacedNowhereAndOnlyToldToTheDeveloper) {
    Open(Unfed, NoLineBoard);
    const auto before = Main();
    // A row of the table whose kind names no layer: a developer's slip, not a fault of the game's.
    auto& row = const_cast<GMatchItemData&>(*Global::GetGMatchItemData(ItemId::FirstColor));
    const int kind = std::exchange(row.SpecialType, 7);
    std::vector<std::pair<std::string, LogKind>> lines;
    Log::SetReceiver([&](std::string_view line, LogKind logged) { lines.emplace_back(line, logged); });
    const Ref<MatchItem> made = Board()->CreateBoardMatchItem(0, 0, ItemId::FirstColor, true, false);
    Log::SetReceiver({});
    row.SpecialType = kind;
    EXPECT_FALSE(made);
    EXPECT_THAT(lines, testing::Contains(testing::Pair(testing::HasSubstr("未知类型：7"), LogKind::Info)));
    EXPECT_EQ(Main(), before);
    EXPECT_EQ(Do("board")["result"].AsString(), "playing");
}

TEST_F(BoardPlayTest, APieceOfSeveralCellsKeepsOnlyTheCellsOnTheBoard) {
    Open(Unfed, R"(
board
  g y g C
  y g y .
  g r r y
)");
    const MatchItem* head = PieceAt({3, 0});
    ASSERT_TRUE(head);
    EXPECT_EQ(head->MatchID, 11302);
    EXPECT_EQ(head->SpLists.size(), 1u) << "only the cell below the head is on the board";
    EXPECT_EQ(PieceAt({3, 1})->SpecialGroupHead.Get(), head);
}

}  // namespace
}  // namespace Tolva
