// A level of three boards: each waits below the one being played, and the moves go on from board to board.
#include "board/MatchTools.h"
#include "board/build/BoardBuilder.h"
#include "board/goals/MoveBudget.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/play/LevelOutcome.h"
#include "board/play/StageSwitcher.h"
#include "board/pool/ObjectPoolManager.h"
#include "core/Super.h"
#include "core/screen/ScreenAnchors.h"
#include "engine/render/Screen.h"
#include "engine/widgets/UIRoot.h"
#include "tests/board/BoardFixture.h"
#include "tools/driver/SceneQueries.h"

namespace Tolva {
namespace {

// A level of an event set, so that it stays out of the story.
constexpr std::string_view ThreeBoardLevel = "event-two 90";

class StagesTest : public BoardFixture {};

TEST_F(StagesTest, AThreeBoardLevelScrollsTwiceCarryingItsMoves) {
    Do(fmt::format("level {}", ThreeBoardLevel));
    Faults::Reset();
    const Ref<MatchManager> board = Board();
    ASSERT_TRUE(board->Stages().canNextChild);
    EXPECT_TRUE(board->Stages().hasNextChildLevel);
    // These pointers are only compared and never followed. The first board is entered here, so
    // three boards give a size of 3.
    std::vector<const BoardStage*> stages{&board->Stage()};
    std::vector<std::pair<int, int>> movesAcross;  // Moves before a switch, and when the next board is played.
    int before = board->Moves().CurSteps();
    bool switching = false;
    // The callback holds this test's locals by reference, so it must be cleared before they go out
    // of scope.
    Game().onFrame = [&] {
        if (!board) return;
        // Runs on the first frame of a switch, when `before` still holds the count of the frame
        // before. The -1 stays if the switch never ends, and then fails the comparison with the
        // moves left.
        if (board->Flow.isNextChild && !switching) movesAcross.emplace_back(before, -1);
        // Runs on the first frame after a switch. A pair is sure to exist, since `switching` is
        // set only after one has been added.
        if (!board->Flow.isNextChild && switching) movesAcross.back().second = board->Moves().CurSteps();
        // Updated after both tests, so that the next frame can compare itself with this one.
        switching = board->Flow.isNextChild;
        before = board->Moves().CurSteps();
        if (&board->Stage() != stages.back()) stages.push_back(&board->Stage());
    };
    Do("autoplay");
    Game().onFrame = nullptr;
    EXPECT_EQ(stages.size(), 3u);
    ASSERT_EQ(movesAcross.size(), 2u);
    for (const auto& [left, carried] : movesAcross) EXPECT_EQ(carried, left) << "the moves carry over";
    EXPECT_EQ(board->Outcome().Result, LevelResult::Won);
    EXPECT_FALSE(board->Stages().canNextChild);
    // The pieces carried from board to board are drawn at the size of those made on the last one.
    const float size = glm::length(board->Stage().Pools().GetNode().GetWorldTransform().xAxis);
    for (const Cell cell : board->Stage().Cells()) {
        // A cell may hold no piece, and such cells are skipped.
        const MatchItem* piece = board->Stage().ItemAll[cell];
        if (piece) EXPECT_NEAR(glm::length(piece->GetNode().GetWorldTransform().xAxis), size, size * 1e-4f);
    }
    ForgiveMissingBombs();
}

TEST_F(StagesTest, EveryBoardOfALevelStandsAtTheSameSizeOnAnyWindow) {
    // A cell of the board is this many UI units wide on every window.
    constexpr float CellWidth = 64 * 1.72f;
    const Vec2i window = Screen::GetWindowSize();
    // The first and last windows have the same shape at twice the size; the middle one is wider
    // for its height.
    for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{720, 960}, Vec2i{1080, 1920}}) {
        SCOPED_TRACE(size.x);
        // Set before the level is opened, so that the boards are built for this window.
        Screen::SetWindowSize(size);
        Do(fmt::format("level {}", ThreeBoardLevel));
        Faults::Reset();
        const Ref<MatchManager> board = Board();
        const Ref<BoardStage> waiting = board->Stages().waiting;
        ASSERT_TRUE(waiting);
        // The waiting board is checked as well, since it must already have its final scale before
        // it scrolls in.
        for (const BoardStage* stage : {&board->Stage(), waiting.Get()}) {
            const Node& pieces = stage->Pools().GetNode();
            ASSERT_TRUE(pieces.GetComponent<MyMatchUIAnchor>()) << "the container of the board's pieces";
            EXPECT_FLOAT_EQ(pieces.GetLocalScale().x, MyMatchUIAnchor::BoardScale);
        }
        // The distance between two neighbouring cells is the width of a cell in pixels. A cell is
        // 64 * 1.72 = 110.08 units, so at half a pixel per unit this gives 55.04, and the division
        // below gives back 0.5.
        const float pixels = WorldToWindow(board->Stage().WorldPosition({1, 0})).x -
                             WorldToWindow(board->Stage().WorldPosition({0, 0})).x;
        EXPECT_NEAR(pixels / CellWidth, static_cast<float>(Screen::Width()) / UIRoot::VisibleSize().x, 1e-4f);
    }
    Screen::SetWindowSize(window);
}

TEST_F(StagesTest, ClosingTheBoardMidCascadeLeavesNothingOfItBehind) {
    Open("moves 10\ngoals red:30\ncolours y g b r\nfill none", RedLineBoard);
    const Ref<MatchManager> board = Board();
    Game().Drag(WorldToWindow(board->Stage().WorldPosition({2, 2})),
                WorldToWindow(board->Stage().WorldPosition({3, 2})));
    // A fixed, short wait, so that the board is destroyed while the move is still playing out.
    Game().Wait(0.4f);
    board->Destroy();
    board->DestroyNode();
    // Gives whatever the cascade had started the time to run on after the board is gone.
    Game().Wait(1);
    // The Ref does not keep the board alive; it turns false once the board is destroyed.
    EXPECT_FALSE(board);
    // Searches from the scene's root, so a piece left outside the board's own node would be found
    // too.
    EXPECT_TRUE(Scene::Root().GetComponentsInChildren<MatchItem>().empty());
    EXPECT_FALSE(MatchTools::CurrentStage());
}

TEST_F(StagesTest, AnUnknownPieceOnTheWaitingBoardLeavesTheBoardInPlayPlaying) {
    constexpr int Unknown = 99999;
    const Ref<MatchManager> board = Open("moves 10\ngoals red:30\ncolours y g b\nfill none", RedLineBoard);
    // A copy, so that the unknown id goes into the waiting board's data and not into that of the
    // board in play.
    MatchData next = board->Stage().matchData;
    next.BoardData[CellKey(0, 0)].MatchItemID = Unknown;
    const Ref<BoardStage> waiting = board->Stages().MakeStage(next, -StageSwitcher::StageGap);
    BoardBuilder builder(*board, *waiting);
    builder.LayGrid();
    builder.LayMainLayer(nullptr);
    const MatchItem* corner = waiting->ItemAll[Cell{.x = 0, .y = 0}];
    // The cell is not left null: the unknown id yields a piece of type EMPTY.
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->Type, MatchType::EMPTY) << "nothing is placed for it";
    EXPECT_FALSE(board->Flow.gameEnd);
    Super::CloseSuperBoxMessageWindow();  // The item table's own word on the id, which a configuration error leaves up.
    Do("wait 0.2");
    // The board began with 10 moves, so 9 shows that it still accepts a swap after the bad id was
    // met.
    Do("swap 2 2 3 2");
    EXPECT_EQ(Do("board")["moves"].AsInt(), 9) << "the stage being played goes on";

    // The same id now goes through the builder of the board in play; that alone makes the
    // difference between playing on and gameEnd.
    board->Builder().CreateBoardMatchItem(0, 0, Unknown, true, false);
    EXPECT_TRUE(board->Flow.gameEnd) << "on the board in play, it stops play";
    Super::CloseSuperBoxMessageWindow();
}

}  // namespace
}  // namespace Tolva
