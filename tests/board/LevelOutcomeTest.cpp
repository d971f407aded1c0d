// How levels end: out of moves, out of time, a gold level and its counter, a won level's bonus and its skip, and a
// continue.
#include "board/BoardEvent.h"
#include "board/ItemIds.h"
#include "board/goals/GoalTracker.h"
#include "board/goals/MatchCollectItem.h"
#include "board/goals/MoveBudget.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/piece/PieceRef.h"
#include "board/play/LevelOutcome.h"
#include "board/play/Reshuffler.h"
#include "tests/board/BoardFixture.h"

namespace Tolva {
namespace {

// Tests call Listen after Open, because the handler is put on the board that is open at that
// moment. From then on events gathers the reports in order for the rest of the test, and Count and
// Last search it.
class LevelOutcomeTest : public BoardFixture {
protected:
    // Records what the board reports.
    void Listen() {
        Board()->DPSelectedItem = [this](Ref<Object>, const DPSelectedItemEventArgs& args) { events.push_back(args); };
    }
    int Count(BoardEvent event) const {
        return static_cast<int>(std::ranges::count_if(events, [&](const auto& args) { return args.ID == int(event); }));
    }
    // Searches from the newest event back. At least one event of the kind must have been recorded,
    // since the result is dereferenced unchecked. The reference points into events, so it should
    // be read before the board reports again.
    const DPSelectedItemEventArgs& Last(BoardEvent event) const {
        return *std::ranges::find_if(events.rbegin(), events.rend(),
                                     [&](const auto& args) { return args.ID == int(event); });
    }
    std::string Result() { return Do("board")["result"].AsString(); }

    std::vector<DPSelectedItemEventArgs> events;
};

// Red can be matched once on RedLineBoard; the goal asks for far more.
constexpr std::string_view OneMatch = "goals red:40\ncolours y g\nfill none";

TEST_F(LevelOutcomeTest, OutOfMovesFailsAndAContinueAddsMovesAndCountsTheFailures) {
    Open(fmt::format("moves 1\n{}", OneMatch), RedLineBoard);
    Listen();
    // The swap spends the single move and clears three of the forty reds, so the level is lost.
    Do("swap 2 2 3 2");
    ASSERT_EQ(Result(), "lost");
    ASSERT_EQ(Count(BoardEvent::Failed), 1);
    // For a failure, GoodsID carries the number of continues used so far: 0 here, and 1 at the
    // second failure in the next test.
    EXPECT_EQ(Last(BoardEvent::Failed).GoodsID, 0) << "no continue used yet";
    Board()->ReviceLevel();
    EXPECT_EQ(Result(), "playing");
    EXPECT_GT(Do("board")["moves"].AsInt(), 0);
    ForgiveMissingBombs();
}

TEST_F(LevelOutcomeTest, TheSecondContinuePlantsARocket) {
    Open(fmt::format("moves 1\n{}", OneMatch), RedLineBoard);
    Listen();
    Do("swap 2 2 3 2");
    ASSERT_EQ(Result(), "lost");
    Board()->ReviceLevel();
    EXPECT_EQ(Board()->Outcome().ReviceCount, 1) << "the first continue plants nothing";
    // Taking the moves away by hand brings on the second failure without needing another line on
    // the board.
    Board()->Moves().SetCurSteps(0);
    Do("settle");
    ASSERT_EQ(Result(), "lost");
    EXPECT_EQ(Last(BoardEvent::Failed).GoodsID, 1);
    Board()->ReviceLevel();
    const auto rocket = [this] {
        for (const Cell cell : Board()->Stage().Cells()) {
            const MatchItem* piece = PieceAt(cell);
            // A piece already marked to become a rocket counts as well, so the check does not
            // depend on catching the moment of the change.
            if (piece && (ItemId::IsRocket(piece->MatchID) || ItemId::IsRocket(piece->NextCreateMatchId))) return true;
        }
        return false;
    };
    EXPECT_TRUE(RunUntil(rocket, 2));
}

TEST_F(LevelOutcomeTest, ATimeLevelEndsWhenItsSecondsRunOutAndTakesNoMoreInput) {
    Open(fmt::format("seconds 2\n{}", OneMatch), RedLineBoard);
    Listen();
    // The clock starts with the set-up, before the board is ready.
    ASSERT_GT(Board()->Moves().curtimesteps, 0);
    EXPECT_EQ(TextOf("MatchManager.TimeStepLabel"), std::to_string(Board()->Moves().curtimesteps))
        << "the seconds read as the moves do";
    // Three seconds outlast the level's two, however much of them the set-up has used.
    Game().Wait(3);
    EXPECT_EQ(TextOf("MatchManager.TimeStepLabel"), "0");
    Do("settle");
    EXPECT_EQ(Result(), "lost");
    const auto before = Main();
    // The board is still as drawn, where this swap makes the red line, so an unchanged grid shows
    // that the swap was refused.
    Do("swap 2 2 3 2");
    EXPECT_EQ(Main(), before) << "a swap after the time is up does nothing";
    // Neither the wait nor the refused swap reports the failure a second time.
    EXPECT_EQ(Count(BoardEvent::Failed), 1);
}

TEST_F(LevelOutcomeTest, AGoldLevelGoesOnUntilItsMovesAreSpentAndThenIsWon) {
    Open(R"(
gold 2
colours y g b
fill none
board
  g y g y
  y g y g
  r r g r
  g y b b
  y b y g
)");
    Listen();
    // This is one of the level's two moves. The autoplay below spends what is left, and running
    // out then means a win, not a failure.
    Do("swap 2 2 3 2");
    EXPECT_EQ(Result(), "playing") << "a gold level has no goal to meet early";
    Do("autoplay");
    EXPECT_EQ(Result(), "won");
    EXPECT_EQ(Count(BoardEvent::Cleared), 1);
    ForgiveMissingBombs();
}

TEST_F(LevelOutcomeTest, AGoldCounterStartsAtZeroAndCountsUpAsCoinsLand) {
    // The red line breaks the gold piece beside it.
    Open(R"(
gold 5
colours y g b
fill none
board
  g y g y
  y g y g
  r r g r
  11001 y b b
)");
    const Ref<MatchCollectItem> counter = Board()->Goals().ColDict.at(Global::GetGoldMatchId());
    // The first value is the running number and the second the mark of a finished goal; the two
    // should not show together.
    const auto shown = [&] {
        return std::pair{IsShown("MatchManager.SetNumberObj"), IsShown("MatchManager.WasBingo")};
    };
    EXPECT_EQ(shown(), std::pair(true, false)) << "a gold level starts with nothing done";
    EXPECT_EQ(TextOf("MatchManager.count"), "0");
    Do("swap 2 2 3 2");
    // The count rises when the coin lands, not when the gold piece breaks, so the test waits for
    // the number itself.
    ASSERT_TRUE(RunUntil([&] { return counter->GetNum() == 1; }));
    EXPECT_EQ(TextOf("MatchManager.count"), "1");
    EXPECT_EQ(shown(), std::pair(true, false));
}

TEST_F(LevelOutcomeTest, AWinTurnsTheMovesLeftIntoGoldThatTheSkipPaysOnce) {
    Open("moves 6\ngoals red:3\ncolours y g b\nfill none", RedLineBoard);
    Listen();
    const Ref<MatchManager> board = Board();
    Do("swap 2 2 3 2");
    // The result is Won as soon as the goal is met, but Cleared is reported after the bonus has
    // played, hence the long wait that follows.
    ASSERT_EQ(board->Outcome().Result, LevelResult::Won);
    ASSERT_TRUE(RunUntil([&] { return Count(BoardEvent::Cleared) == 1; }, 30));
    // Six moves less the one spent leaves five.
    EXPECT_EQ(board->Outcome().EndStep, 5);
    // Each move left pays 3, so the reward is 15 plus the gold gathered in EndGold.
    EXPECT_EQ(Last(BoardEvent::Cleared).GoodsID, 3 * 5 + board->Outcome().EndGold);
    // The skip comes after the reward was reported, and the two seconds give a second report time
    // to arrive.
    board->Outcome().Skip();
    Game().Wait(2);
    EXPECT_EQ(Count(BoardEvent::Cleared), 1) << "the reward is paid once";
    ForgiveMissingBombs();
}

TEST_F(LevelOutcomeTest, WonOnItsLastMoveTheBonusSetsTheBombsOffOnTheNextFrame) {
    Open("moves 1\ngoals red:3\ncolours y g b\nfill none", R"(
board
  g y g y
  y g y g
  r r g r
  g y b P
)");
    const Ref<MatchManager> board = Board();
    // The plane may be destroyed while frames run, so it is held by a PieceRef, which tests false
    // once the piece is gone.
    const PieceRef plane = PieceAt({3, 3});
    // -1 means not seen yet, so each number keeps the first frame on which its condition held.
    int frame = 0, wonAt = -1, offAt = -1;
    Game().onFrame = [&] {
        ++frame;
        if (wonAt < 0 && board->Outcome().Result == LevelResult::Won) wonAt = frame;
        if (offAt < 0 && (!plane || plane->Hp == 0)) offAt = frame;
    };
    Do("swap 2 2 3 2");
    // The callback refers to locals of this test, so it is taken off as soon as the swap is done.
    Game().onFrame = {};
    ASSERT_GE(wonAt, 0);
    // If the win is seen on frame 40, the plane must be hit or gone on frame 41, neither on the
    // same frame nor later.
    EXPECT_EQ(offAt - wonAt, 1);
    ForgiveMissingBombs();
}

// Nothing feeds these boards, and they are drawn so that no swap makes a line.
constexpr std::string_view DeadHeader = "moves 10\ngoals red:9\ncolours y\nfill none\nspawners none";

TEST_F(LevelOutcomeTest, TheSixthDeadBoardFailsAfterFiveReshuffles) {
    Open(DeadHeader, R"(
board
  r X g
  X b X
  g X r
)");
    Listen();
    // The drawing has two reds, two greens and one blue, and nothing is fed in, so no reshuffle
    // can bring three of a colour together. The board stays dead until the allowance is spent.
    Do("settle");
    EXPECT_EQ(Result(), "lost");
    EXPECT_EQ(Board()->Shuffler().ResetCount, Reshuffler::AllowedReshuffles);
}

TEST_F(LevelOutcomeTest, ACoveredBombIsNoWayOutOfADeadBoard) {
    Open(DeadHeader, R"(
board
  r X P
  X b X
  g X r
over
  . . I
  . . .
  . . .
)");
    // The cover lies on the plane's cell in the top right corner. If the plane still counted as a
    // move, the board would not be dead and the level would go on. The colours cannot make a line
    // either, with two reds, one blue and one green.
    Do("settle");
    EXPECT_EQ(Result(), "lost");
    ForgiveMissingBombs();
}

}  // namespace
}  // namespace Tolva
