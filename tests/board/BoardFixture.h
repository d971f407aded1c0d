// Plays boards written as level sources through the real game under the driver, and looks at the board's state.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "board/MatchManager.h"
#include "board/model/Cell.h"
#include "engine/base/Files.h"
#include "tests/support/GameTest.h"

namespace Tolva {

class MatchItem;

class BoardFixture : public GameTest {
protected:
    // Four by four, and its only line of red is made by swapping (2,2) with (3,2). Many tests start from it, each
    // under a header of its own: the moves, goals and colours decide what that line does.
    static constexpr std::string_view RedLineBoard = R"(
board
  g y g y
  y g y g
  r r g r
  g y b b
)";

    // Compiles the source, opens it with `level` and waits until the player may act. Faults of the start-up, before
    // the board opens, are not the board's and are cleared.
    Ref<MatchManager> Open(std::string_view source);
    // The header's lines (moves, goals, colours, fill and the like), then the board's.
    Ref<MatchManager> Open(std::string_view header, std::string_view board);
    // As Open, with the compiled board file changed first, for what the level notation has no words for.
    Ref<MatchManager> OpenEdited(std::string_view source, const std::function<void(Json& board)>& edit);
    Ref<MatchManager> Board() const;
    // The rows of the main layer as item ids, 0 for a free cell.
    std::vector<std::vector<int>> Main();
    MatchItem* PieceAt(Cell cell) const;
    // Runs frames until the condition holds; false after `seconds` of game time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    // Bombs are another library's; where none is built in, their templates are the only thing that may be missing.
    void ForgiveMissingBombs();

    TemporaryFolder levels_;
};

}  // namespace Tolva
