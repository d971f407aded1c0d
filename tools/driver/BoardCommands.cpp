// The commands that play the match board: open a level, look at its cells, swap, tap, wait for calm, play it out.
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "board/ItemIds.h"
#include "board/MatchManager.h"
#include "board/goals/GoalTracker.h"
#include "board/goals/MoveBudget.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/play/BoardSweep.h"
#include "board/play/HintPresenter.h"
#include "board/play/LevelOutcome.h"
#include "board/play/SwapController.h"
#include "core/Global.h"
#include "core/ui/Canvas.h"
#include "core/ui/SceneUtils.h"
#include "data/levels/GMatchItemData.h"
#include "data/levels/GameMatchLevel.h"
#include "engine/base/Faults.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"
#include "engine/input/WidgetInput.h"
#include "engine/physics/Collider.h"
#include "tools/driver/Driver.h"
#include "tools/driver/DriverCommand.h"
#include "tools/driver/SceneQueries.h"

namespace Tolva {
namespace {

constexpr float TablesSeconds = 60;
constexpr float ReadySeconds = 30;
constexpr float CalmSeconds = 60;
constexpr int AutoplayMoves = 400;
constexpr float CreationSeconds = 5, CreationPoll = 0.25f;
// The goods ids of the four start boosters, as the level start window hands them to the board.
const std::vector<int> StartBoosters = {900001, 900002, 900003, 910008};

Ref<MatchManager> OpenBoard() {
    const Ref<MatchManager> board = FindOpen<MatchManager>();
    Require(board, "No board is open: use level first");
    return board;
}

bool IsDecided(const MatchManager& board) {
    const LevelOutcome& outcome = board.Outcome();
    return outcome.Result == LevelResult::Lost || (outcome.Result == LevelResult::Won && outcome.Reported());
}

// Steady, with nothing left to place, and waiting for the player.
bool IsCalm(MatchManager& board) {
    const BoardFlow& flow = board.Flow;
    return flow.IsRunning() && !flow.HasBombsToPlace() && !flow.isSwap && flow.AwaitsPlayer() &&
           flow.WaitCheckTime >= BoardSweep::SteadySeconds && board.Sweep().CheckBoardSteady();
}

// Calm for two frames in a row: the tests of a steady board have had a frame of their own.
void Settle(Driver& driver) {
    int calmFrames = 0;
    const bool calm = driver.RunUntil(
        [&calmFrames] {
            const Ref<MatchManager> board = FindOpen<MatchManager>();
            if (!board || IsDecided(*board)) return true;
            calmFrames = IsCalm(*board) ? calmFrames + 1 : 0;
            return calmFrames >= 2;
        },
        CalmSeconds);
    Require(calm, "The board stayed unsteady for {} s", CalmSeconds);
}

Vec2 CellOnWindow(MatchManager& board, Cell cell) {
    return WorldToWindow(board.Stage().WorldPosition(cell));
}

// A level of an event set is named by its set: "event-one 4".
EnterUIMatchType KindOf(const std::string& word) {
    if (word == "event-one") return EnterUIMatchType::ActivityEnterLevelOne;
    if (word == "event-two") return EnterUIMatchType::ActivityEnterLevelTwo;
    return EnterUIMatchType::Plot;
}

MatchData LoadLevel(const std::string& name, EnterUIMatchType kind, RowPtr<GameMatchLevel>& row) {
    if (name.ends_with(".json")) {
        std::ifstream file(name);
        Require(file.good(), "Cannot read {}", name);
        std::stringstream text;
        text << file.rdbuf();
        return Global::GetMatchLevelData(text.str());
    }
    const int level = ParseInt(name);
    row = Global::GetGameMatchLevelData(static_cast<int>(kind), level);
    Require(row && !row->LevelName.empty(), "There is no level {} of kind {}", level, static_cast<int>(kind));
    std::optional<MatchData> data = Global::LoadMatchData(row->LevelName.front());
    if (!data) Fail("The level file {} is missing", row->LevelName.front());
    data->Level = level;
    return *data;
}

Json Level(Driver& driver, const Arguments& arguments) {
    const bool loaded = driver.RunUntil([] { return !Global::GetAllGMatchItemData().empty(); }, TablesSeconds);
    Require(loaded, "The tables did not load");
    if (const Ref<MatchManager> open = FindOpen<MatchManager>()) {
        open->Destroy();
        open->DestroyNode();
        driver.RunFrame();
    }
    RowPtr<GameMatchLevel> row;
    const EnterUIMatchType kind = KindOf(arguments.Word(0));
    const bool ofEvent = kind != EnterUIMatchType::Plot;
    MatchData data = LoadLevel(arguments.Word(ofEvent ? 1 : 0), kind, row);
    // "level 12 boosters" starts with every start booster, as if bought and chosen before the level.
    const size_t boostersAt = ofEvent ? 2 : 1;
    const bool boosted = arguments.Count() > boostersAt && arguments.Word(boostersAt) == "boosters";
    const Ref<MatchManager> board = SceneUtils::NEW<MatchManager>();
    Require(board, "The board has no template");
    // Over whatever screen is up, as the game screen would put it.
    const Ref<Canvas> zone = Global::GameUIRoot ? Global::GameUIRoot->GetComponent<Canvas>() : nullptr;
    if (zone) {
        zone->Children().Add(board);
    } else {
        Global::Stage->Children().Add(board);
    }
    board->PlaysIntro = false;
    board->InitBoardMatchData(kind, std::move(data), row, boosted ? StartBoosters : std::vector<int>{});
    const bool ready = driver.RunUntil([board] { return !board || IsCalm(*board) || IsDecided(*board); }, ReadySeconds);
    Require(ready && board, "The board did not get ready for input");
    return {};
}

Json Rows(BoardStage& stage, const std::function<int(Cell)>& value) {
    Json rows = Json::Array();
    for (int y = 0; y < stage.Rows(); ++y) {
        Json row = Json::Array();
        for (int x = 0; x < stage.Columns(); ++x) row.Add(value({x, y}));
        rows.Add(row);
    }
    return rows;
}

int IdOf(const MatchItem* piece) {
    return piece && piece->Type != MatchType::EMPTY ? piece->MatchID : 0;
}

std::string_view ResultName(LevelResult result) {
    switch (result) {
    case LevelResult::Won: return "won";
    case LevelResult::Lost: return "lost";
    default: return "playing";
    }
}

Json Board(Driver&, const Arguments&) {
    const Ref<MatchManager> board = OpenBoard();
    BoardStage& stage = board->Stage();
    Json goals = Json::Object();
    for (const auto& [id, left] : board->Goals().ColID) goals.Set(std::to_string(id), left);
    const MoveBudget& moves = board->Moves();
    return Json::Object({
        {"main", Rows(stage, [&](Cell cell) { return IdOf(stage.ItemAll[cell]); })},
        {"top", Rows(stage, [&](Cell cell) { return IdOf(stage.TopItemAll[cell]); })},
        {"bottom", Rows(stage, [&](Cell cell) { return IdOf(stage.BomItem1All[cell]); })},
        {"hp", Rows(stage,
                    [&](Cell cell) {
                        const MatchItem* piece = stage.ItemAll[cell];
                        return piece && piece->Type != MatchType::EMPTY ? piece->Hp : 0;
                    })},
        {"moves", moves.LevelType == LevelMode::Time ? moves.curtimesteps : moves.CurSteps()},
        {"goals", goals},
        {"result", std::string(ResultName(board->Outcome().Result))},
        {"left", board->Outcome().EndStep},  // Moves left at the win, before the bonus spends them.
    });
}

// A player's move waits, as a person would, until the board hears input again after a popup over it has closed.
void AwaitInput(Driver& driver) {
    constexpr float Patience = 1;
    driver.RunUntil([] { return !WidgetInput::IsSettling(); }, Patience);
}

void Swap(Driver& driver, Cell from, Cell to) {
    AwaitInput(driver);
    const Ref<MatchManager> board = OpenBoard();
    Require(board->Stage().Contains(from) && board->Stage().Contains(to), "A cell is off the board");
    driver.Drag(CellOnWindow(*board, from), CellOnWindow(*board, to));
    Settle(driver);
}

void Poke(Driver& driver, Cell cell) {
    AwaitInput(driver);
    const Ref<MatchManager> board = OpenBoard();
    Require(board->Stage().Contains(cell), "The cell is off the board");
    driver.Click(CellOnWindow(*board, cell));
    Settle(driver);
}

// Where a piece is drawn: the cell whose centre is nearest to it, if it lies within that cell.
std::optional<Cell> DrawnCell(BoardStage& stage, const MatchItem& piece) {
    const float side = glm::distance(stage.WorldPosition({0, 0}), stage.WorldPosition({1, 0}));
    const Vec2 at = piece.GetPosition();
    for (const Cell cell : stage.Cells()) {
        const Vec2 centre = stage.WorldPosition(cell);
        if (std::abs(at.x - centre.x) <= side / 2 && std::abs(at.y - centre.y) <= side / 2) return cell;
    }
    return std::nullopt;
}

bool TakesPresses(const MatchItem& piece) {
    const Collider* collider = piece.GetNode().roles.collider.Get();
    return collider && collider->IsEnabled() && collider->IsTouchable();
}

// The head of a piece of several cells stays drawn while any of its other cells stands, even once its own cell is
// free (the magnet's), but then no longer takes presses.
bool StandsInPart(const MatchItem& piece) {
    return piece.isSpecialHead &&
           std::ranges::any_of(piece.SpLists, [](const Ref<MatchItem>& part) { return part && part->StandsOnBoard(); });
}

// The pieces that are shown on a steady board without a cell of any layer holding them: left behind by whatever
// moved them on, over the piece that the cell holds now.
std::vector<std::string> StrayPieces(MatchManager& board) {
    BoardStage& stage = board.Stage();
    std::vector<std::string> strays;
    for (const Ref<MatchItem>& piece : stage.GetNode().GetComponentsInChildren<MatchItem>()) {
        if (!piece->GetNode().IsActiveInHierarchy()) continue;
        const Cell own = piece->GetCell();
        const bool held = stage.ItemAll[own] == piece.Get() || stage.TopItemAll[own] == piece.Get() ||
                          stage.BomItem1All[own] == piece.Get();
        if (held || (StandsInPart(*piece) && !TakesPresses(*piece))) continue;
        const std::optional<Cell> drawn = DrawnCell(stage, *piece);
        if (!drawn) continue;
        const MatchItem* there = stage.ItemAll[*drawn];
        const MatchItem& stray = *piece;
        strays.push_back(fmt::format("{} {} of cell {},{} at {},{}{} over {}", TypeName(typeid(stray)), stray.MatchID,
                                     own.x, own.y, drawn->x, drawn->y, TakesPresses(*piece) ? ", taking presses," : "",
                                     there ? std::to_string(there->MatchID) : std::string("nothing")));
    }
    return strays;
}

void RequireNoStrays(MatchManager& board) {
    const std::vector<std::string> strays = StrayPieces(board);
    Require(strays.empty(), "Pieces left behind: {}", Join(strays, "; "));
}

struct Plan {
    int score = -1;
    Cell from, to;
    bool tap = false;
};

// The best move for the goals: bombs first, then the biggest shape, then the most goal pieces.
Plan ChooseMove(MatchManager& board) {
    BoardStage& stage = board.Stage();
    const OrderedMap<int, int>& goals = board.Goals().ColID;
    Plan best;
    for (const Cell cell : stage.Cells()) {
        MatchItem* piece = stage.ItemAll[cell];
        if (!piece || stage.TopItemAll[cell] || piece->GetStableState() != MatchState::SteadyState) continue;
        if (piece->Type == MatchType::BOMB) {
            for (const Cell step : Step::All) {
                const MatchItem* partner = stage.ItemAll[cell + step];
                if (partner && partner->Type == MatchType::BOMB && !stage.TopItemAll[cell + step] &&
                    partner->GetStableState() == MatchState::SteadyState && best.score < 1000) {
                    best = {1000, cell, cell + step, false};
                }
            }
            if (best.score < 900) best = {900, cell, cell, true};
            continue;
        }
        if (!piece->CanMove() || !piece->CanThreeDestory()) continue;
        for (const AIMatchList& candidate : board.Hints().CheckTipsMatchItem(*piece)) {
            const MatchItem* partner = stage.ItemAll[cell + StepOf(candidate.Dir)];
            if (!partner || partner->GetStableState() != MatchState::SteadyState) continue;
            int score = static_cast<int>(candidate.ShapType) * 10;
            for (const Cell member : candidate.List) {
                const MatchItem* matched = stage.ItemAll[member];
                if (matched && matched->Data && goals.contains(matched->Data->CollectID)) score += 5;
            }
            score += cell.y;  // Lower moves shake more loose.
            if (score > best.score) best = {score, cell, cell + StepOf(candidate.Dir), false};
        }
    }
    return best;
}

// A booster still playing its creation clip takes no move yet, and the hints wait for it: a board with one is
// steady but has nothing to offer until the clip ends.
bool IsCreating(MatchManager& board) {
    BoardStage& stage = board.Stage();
    for (const Cell cell : stage.Cells()) {
        const MatchItem* piece = stage.ItemAll[cell];
        if (piece && piece->IsIn(MatchState::CreateIngState)) return true;
    }
    return false;
}

Json Autoplay(Driver& driver, const Arguments& arguments) {
    // Game seconds to wait before each move, as a person looks the board over; none by default.
    const float think = arguments.Count() > 0 ? arguments.Number(0) : 0.0f;
    Require(think >= 0, "autoplay takes the seconds to think before each move, 0 or more");
    Settle(driver);
    for (int move = 0; move < AutoplayMoves; ++move) {
        if (think > 0 && !IsDecided(*OpenBoard())) driver.Wait(think);
        const Ref<MatchManager> board = OpenBoard();
        if (IsDecided(*board)) break;
        Plan plan = ChooseMove(*board);
        for (float waited = 0; plan.score < 0 && IsCreating(*board) && waited < CreationSeconds;
             waited += CreationPoll) {
            driver.Wait(CreationPoll);
            plan = ChooseMove(*board);
        }
        Require(plan.score >= 0, "The board offers no move");
        if (plan.tap) {
            Poke(driver, plan.from);
        } else {
            Swap(driver, plan.from, plan.to);
        }
        // Every move that leaves the board steady, the last of a lost level too, leaves each piece where a cell
        // holds it.
        const Ref<MatchManager> after = OpenBoard();
        if (!IsDecided(*after) || after->Outcome().Result == LevelResult::Lost) RequireNoStrays(*after);
    }
    return Board(driver, arguments);
}

Cell CellArgument(const Arguments& arguments, size_t index) {
    return {arguments.Int(index), arguments.Int(index + 1)};
}

const DriverCommand commands[]{
    {"level", Level},
    {"board", Board},
    {"swap",
     [](Driver& driver, const Arguments& a) {
         Swap(driver, CellArgument(a, 0), CellArgument(a, 2));
         return Json();
     }},
    {"poke",
     [](Driver& driver, const Arguments& a) {
         Poke(driver, CellArgument(a, 0));
         return Json();
     }},
    {"settle",
     [](Driver& driver, const Arguments&) {
         Settle(driver);
         return Json();
     }},
    {"autoplay", Autoplay},
    {"strays",
     [](Driver&, const Arguments&) { return Json::Object({{"strays", ToJsonTree(StrayPieces(*OpenBoard()))}}); }},
};

}  // namespace
}  // namespace Tolva
