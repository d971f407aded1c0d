/*
 * Picks pieces of the board as destinations for planes, boosters and light balls. A typical search
 * walks the stage's cells, gathers the pieces that qualify and lets PickAny draw one with the
 * game's random source. Goal searches run from GetFirstClearItem through FindGoalPiece, which
 * chooses the layer to look in, and end in FindAnyColor when no goal settles the matter. Row and
 * column searches count what each line offers and fall back on the goal search. Calls influence
 * later ones through the colours reserved in Flow.GetBombRandomID and through WasFind, which
 * TakeOfColor sets.
 */
#include "board/play/TargetFinder.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "board/ItemIds.h"
#include "board/MatchManager.h"
#include "board/goals/GoalTracker.h"
#include "board/model/BoardStage.h"
#include "board/piece/IChanSongDai.h"
#include "board/piece/MatchItem.h"
#include "board/play/BoardSpawner.h"
#include "board/play/SwapController.h"
#include "data/levels/GMatchItemData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace Tolva {
namespace {

// Goals that a flying bomb never seeks.
constexpr int FirstMaskedGoal = 16001;
// Inclusive: goals 16001 to 16006 are left out by GetFirstClearItem, while 16000 and 16007 pass.
constexpr int LastMaskedGoal = 16006;
// Layers of the item table.
constexpr int BottomLayer = 3;
// A goal whose table row names neither of these two layers is looked for in the main layer.
constexpr int CoverLayer = 5;
// Bounds the loop in ToRandomId, whose draws may hit the same colour repeatedly.
constexpr int ReservationDraws = 10;

// Range leaves out its upper bound, so three entries give an index from 0 to 2. An empty list has
// to return first, as it has no index to draw.
template <class List>
auto PickAny(const List& list) -> typename List::value_type {
    if (list.empty()) return nullptr;
    return list[Random::Game().Range(0, static_cast<int>(list.size()))];
}

bool IsTarget(const MatchItem& piece) {
    return piece.CanWasPlaneToFind();
}

// A null cover gives false; FirstOfColor asks separately whether the cell is uncovered.
bool IsThinCover(const MatchItem* cover) {
    return cover && (cover->MatchID == ItemId::Ice || cover->MatchID == ItemId::SpriteCover);
}

}  // namespace

TargetFinder::TargetFinder(MatchManager& board) : board_(board), stage_(board.Stage()) {}

// The curtain is recognised by the goal it counts towards, CollectID, not by its MatchID.
bool TargetFinder::IsBehindCurtain(Cell cell) const {
    const MatchItem* cover = stage_.TopItemAll[cell];
    return cover && cover->Data && cover->Data->CollectID == ItemId::CurtainGoal;
}

// Compares CollectID, not MatchID, and passes over pieces that are falling or hidden by a curtain.
MatchItem* TargetFinder::FindMatchItem(int matchId) {
    std::vector<MatchItem*> found;
    for (const Cell cell : stage_.Cells()) {
        MatchItem* piece = stage_.ItemAll[cell];
        if (!piece || IsBehindCurtain(cell) || !piece->Data || piece->Data->CollectID != matchId) continue;
        if (piece->GetStableState() == MatchState::FallingState || !IsTarget(*piece)) continue;
        // When the group head is a belt, the target becomes the piece at the belt's live box, and
        // a belt without one is passed over. Several cells of one belt can add the same box more
        // than once, which raises its chance in the draw.
        if (auto* belt = dynamic_cast<IChanSongDai*>(piece->SpecialGroupHead.Get())) {
            const std::optional<Cell> box = belt->FindLiveBox();
            if (!box) continue;
            piece = stage_.ItemAll[*box];
            if (!piece) continue;
        }
        found.push_back(piece);
    }
    return PickAny(found);
}

// Makes no curtain test: on the top layer it would reject the curtains themselves, since the cover
// it looks at is the very piece being sought.
MatchItem* TargetFinder::FindInLayer(const PieceLayer& layer, int matchId) {
    std::vector<MatchItem*> found;
    for (const Cell cell : stage_.Cells()) {
        MatchItem* piece = layer[cell];
        if (piece && piece->Data && piece->Data->CollectID == matchId && IsTarget(*piece)) found.push_back(piece);
    }
    return PickAny(found);
}

// Adds the curtain test that FindInLayer lacks, because a curtain in the top layer hides the
// bottom piece of its cell.
MatchItem* TargetFinder::FindBomBoardMatchItem(int matchId) {
    std::vector<MatchItem*> found;
    for (const Cell cell : stage_.Cells()) {
        MatchItem* piece = stage_.BomItem1All[cell];
        if (!piece || IsBehindCurtain(cell)) continue;
        if (piece->Data && piece->Data->CollectID == matchId && IsTarget(*piece)) found.push_back(piece);
    }
    return PickAny(found);
}

MatchItem* TargetFinder::FindTopBoardMatchItem(int matchId) {
    return FindInLayer(stage_.TopItemAll, matchId);
}

// The column part is not random: it takes the nearest piece at a higher y that is neither EMPTY
// nor another owl. For an owl at (2, 3) on a board of 9 rows, y runs from 4 to 8. If that gives
// nothing, the spawner's colours are tried in their listed order.
MatchItem* TargetFinder::FindPieceUnderOwl(const MatchItem& owl) {
    for (int y = owl.Y + 1; y < stage_.Rows(); ++y) {
        MatchItem* piece = stage_.ItemAll[{owl.X, y}];
        if (piece && piece->Type != MatchType::EMPTY && piece->MatchID != ItemId::Owl) return piece;
    }
    for (const int colour : board_.Spawner().BaseRandomId) {
        if (MatchItem* piece = FindMatchItem(colour)) return piece;
    }
    return nullptr;
}

// Colours that a curtain is waiting for go first, then the spawner's colours in listed order.
// Chance decides only between pieces of the same colour.
MatchItem* TargetFinder::FindAnyColor() {
    for (const Ref<MatchItem>& curtain : stage_.CurtainCollectMatchItemList) {
        if (!curtain || curtain->AssignList.empty()) continue;
        if (MatchItem* piece = FindMatchItem(curtain->AssignList.front())) return piece;
    }
    for (const int colour : board_.Spawner().BaseRandomId) {
        if (MatchItem* piece = FindMatchItem(colour)) return piece;
    }
    return nullptr;
}

// The lambda turns a null piece into an empty optional. Returning a MatchItem* directly fills the
// optional even when the pointer is null, so the curtain and owl branches are final answers. Keep
// that difference in mind when adding a branch.
std::optional<MatchItem*> TargetFinder::FindGoalPiece(int goalId) {
    const auto found = [](MatchItem* piece) { return piece ? std::optional(piece) : std::nullopt; };
    if (goalId == ItemId::CurtainGoal) {
        for (const Ref<MatchItem>& curtain : stage_.CurtainCollectMatchItemList) {
            // The first curtain with colours left decides alone; later curtains are not asked,
            // even if no piece of its colour is found.
            if (curtain && !curtain->AssignList.empty()) return FindMatchItem(curtain->AssignList.front());
        }
        return std::optional<MatchItem*>(nullptr);
    }
    // The shell goal is pursued through the tortoise pieces, whose CollectID differs from the
    // goal's id.
    if (goalId == ItemId::TortoiseShell) return found(FindMatchItem(ItemId::Tortoise));
    const RowPtr<GMatchItemData> row = Global::GetAllGMatchItemData().Find(goalId);
    // A goal with no table row falls through to the main layer.
    if (row && row->Layer == BottomLayer) return found(FindBomBoardMatchItem(goalId));
    if (row && row->Layer == CoverLayer) return found(FindTopBoardMatchItem(goalId));
    MatchItem* piece = FindMatchItem(goalId);
    if (piece && piece->MatchID == ItemId::Owl) return FindPieceUnderOwl(*piece);
    return found(piece);
}

// Open goals are drawn without putting them back: of goals 5, 7 and 9, a fruitless 7 leaves 5 and
// 9. So each goal is tried at most once and the loop ends.
MatchItem* TargetFinder::GetFirstClearItem() {
    std::vector<int> collectid;
    for (const auto& [goal, left] : board_.Goals().ColID) {
        if (left > 0 && (goal < FirstMaskedGoal || goal > LastMaskedGoal)) collectid.push_back(goal);
    }
    while (!collectid.empty()) {
        const int index = Random::Game().Range(0, static_cast<int>(collectid.size()));
        const int goal = collectid[index];
        collectid.erase(collectid.begin() + index);
        const int* left = board_.Goals().ColID.Find(goal);
        if (!left || *left == 0) continue;
        // With no curtains, FindGoalPiece would answer with a null piece, which ends the search
        // and leaves the remaining goals untried.
        if (goal == ItemId::CurtainGoal && stage_.CurtainCollectMatchItemList.empty()) continue;
        if (const std::optional<MatchItem*> piece = FindGoalPiece(goal)) return *piece;
    }
    return FindAnyColor();
}

MatchItem* TargetFinder::WorthHitting(Cell cell) const {
    if (!stage_.GridAll[cell]) return nullptr;
    MatchItem* piece = stage_.ItemAll[cell];
    if (MatchItem* cover = stage_.TopItemAll[cell]) {
        // A cover counts towards its line only when it takes blasts, but serves as a target whatever it takes.
        return piece && piece->ToFindBarrierSelf() ? cover : nullptr;
    }
    if (!piece || !piece->CanBombClear()) return nullptr;
    if (piece->Type == MatchType::BARRIER) return piece->ToFindBarrierSelf() ? piece : nullptr;
    // A plain piece is worth hitting for what lies beneath it, so the bottom-layer piece is
    // returned, or null when there is none.
    return stage_.BomItem1All[cell];
}

// Works in two passes: the first counts worthwhile cells per line, the second gathers targets from
// the winning line. `along` sets the orientation only: with x set, `line` is a row and `i` a
// column, otherwise the reverse.
MatchItem* TargetFinder::FindInBestLine(Cell along, int lines, int length) {
    const auto cellOf = [&](int line, int i) { return along.x ? Cell{i, line} : Cell{line, i}; };
    // Starting at -1 lets the first line win even with a count of 0, so `best` and `bestCount`
    // belong together from then on.
    int best = 0, bestCount = -1;
    for (int line = 0; line < lines; ++line) {
        int count = 0;
        for (int i = 0; i < length; ++i) {
            const Cell cell = cellOf(line, i);
            const MatchItem* cover = stage_.TopItemAll[cell];
            MatchItem* piece = stage_.ItemAll[cell];
            if (!stage_.GridAll[cell]) continue;
            if (cover ? cover->CanBombClear()
                      : piece && piece->CanBombClear() &&
                            ((piece->Type == MatchType::BARRIER && piece->ToFindBarrierSelf()) ||
                             (piece->Type != MatchType::BARRIER && stage_.BomItem1All[cell]))) {
                ++count;
            }
        }
        // A tie with the best so far is settled by a coin toss, so later lines are likelier: three
        // equal lines win with chances of 1/4, 1/4 and 1/2.
        if (count > bestCount || (count == bestCount && Random::Game().Range(0, 2) == 1)) {
            best = line;
            bestCount = count;
        }
    }
    if (bestCount <= 0) return GetFirstClearItem();
    std::vector<MatchItem*> found;
    for (int i = 0; i < length; ++i) {
        if (MatchItem* worth = WorthHitting(cellOf(best, i))) found.push_back(worth);
    }
    // The two passes judge covered cells by different tests, so a line with a positive count can
    // still yield no target.
    return found.empty() ? GetFirstClearItem() : PickAny(found);
}

// One line per row, each as long as the board has columns; GetVorClearItem swaps both numbers.
MatchItem* TargetFinder::GetHorClearItem() {
    return FindInBestLine({1, 0}, stage_.Rows(), stage_.Columns());
}

MatchItem* TargetFinder::GetVorClearItem() {
    return FindInBestLine({0, 1}, stage_.Columns(), stage_.Rows());
}

// Draws without putting back, so the result is shorter than `count` when the pool runs out.
std::vector<MatchItem*> TargetFinder::FindRandomList(int count) {
    std::vector<MatchItem*> pool;
    for (const auto& [colour, pieces] : stage_.BaseMatchItem) {
        for (const Ref<MatchItem>& piece : pieces) {
            if (piece && !piece->IsRecycled() && !stage_.TopItemAll[piece->GetCell()]) pool.push_back(piece.Get());
        }
    }
    std::vector<MatchItem*> result;
    while (static_cast<int>(result.size()) < count && !pool.empty()) {
        const int index = Random::Game().Range(0, static_cast<int>(pool.size()));
        // Erasing removes one pool entry only; this check keeps the result free of repeats should
        // a piece be listed twice.
        if (std::ranges::find(result, pool[index]) == result.end()) result.push_back(pool[index]);
        pool.erase(pool.begin() + index);
    }
    return result;
}

bool TargetFinder::IsFreePlainPiece(Cell cell) const {
    const MatchItem* piece = stage_.ItemAll[cell];
    // Whether it is leaving is not asked: the start boosters that count and pick these wait for a steady board.
    return piece && piece->Type == MatchType::NORMAL && !stage_.TopItemAll[cell] && !piece->UnLock && !piece->WasFind;
}

// Accepts EMPTY pieces as well as NORMAL ones, and turns down a landing piece that is about to
// clear. Without a table row for `matchid`, only the landing cell itself is tested.
MatchItem* TargetFinder::FindBaseMatchItem(const std::vector<MatchItem*>& ve2, int matchid) {
    const RowPtr<GMatchItemData> row = Global::GetAllGMatchItemData().Find(matchid);
    const auto taken = [&](const MatchItem* piece) { return std::ranges::find(ve2, piece) != ve2.end(); };
    const auto free = [&](const MatchItem* piece) {
        return piece && (piece->Type == MatchType::EMPTY || piece->Type == MatchType::NORMAL) && !piece->UnLock &&
               !piece->WasFind && !taken(piece);
    };
    std::vector<MatchItem*> found;
    for (const Cell cell : stage_.Cells()) {
        MatchItem* piece = stage_.ItemAll[cell];
        if (!free(piece) || stage_.TopItemAll[cell]) continue;
        if (piece->IsIn(MatchState::ClearingState, MatchState::CanClearState, MatchState::ClearBombState)) continue;
        bool fits = true;
        // GridNumber holds x, y offsets from the landing cell: {1, 0, 0, 1} at (3, 4) also needs
        // (4, 4) and (3, 5). An unpaired last number is ignored. Contains has to come before the
        // grid and piece lookups, since an offset may point off the board.
        for (size_t i = 0; row && i + 1 < row->GridNumber.size(); i += 2) {
            const Cell part = cell + Cell{row->GridNumber[i], row->GridNumber[i + 1]};
            fits = fits && stage_.Contains(part) && stage_.GridAll[part] && free(stage_.ItemAll[part]);
        }
        if (fits) found.push_back(piece);
    }
    return PickAny(found);
}

MatchItem* TargetFinder::FindBaseMatchItem(const std::vector<MatchItem*>& ve2) {
    std::vector<MatchItem*> found;
    for (const Cell cell : stage_.Cells()) {
        if (!IsFreePlainPiece(cell)) continue;
        MatchItem* piece = stage_.ItemAll[cell];
        if (std::ranges::find(ve2, piece) == ve2.end()) found.push_back(piece);
    }
    return PickAny(found);
}

// Uses the same test as the draw above, so it equals the number of candidates for an empty `ve2`.
int TargetFinder::FindBaseMatchItem() {
    int count = 0;
    for (const Cell cell : stage_.Cells()) count += IsFreePlainPiece(cell) ? 1 : 0;
    return count;
}

bool TargetFinder::IsReserved(int color) const {
    const std::vector<int>& reserved = board_.Flow.GetBombRandomID;
    return std::ranges::find(reserved, color) != reserved.end();
}

// Reserving the result makes the next call choose another colour. With 12, 15 and 9 pieces and the
// 15 already reserved, the colour with 12 is taken.
int TargetFinder::ToMaxColorId() {
    if (board_.Flow.GetBombRandomID.size() >= board_.Spawner().BaseRandomId.size()) return 0;
    int best = 0;
    size_t most = 0;
    for (const auto& [colour, pieces] : stage_.BaseMatchItem) {
        // The strict comparison keeps the colour met first on a tie, and a colour with no pieces
        // is not chosen.
        if (IsReserved(colour) || pieces.size() <= most) continue;
        best = colour;
        most = pieces.size();
    }
    const RowPtr<GMatchItemData> row = best ? Global::GetAllGMatchItemData().Find(best) : nullptr;
    if (!row || row->Category() != MatchType::NORMAL) return 0;
    board_.Flow.GetBombRandomID.push_back(best);
    return best;
}

// Draws may repeat, so 0 can also come back while a colour is still free: with 4 of 5 colours
// reserved, ten draws all miss in about 11 percent of cases (0.8 to the power of 10).
int TargetFinder::ToRandomId() {
    const std::vector<int>& colours = board_.Spawner().BaseRandomId;
    if (colours.empty() || board_.Flow.GetBombRandomID.size() >= colours.size()) return 0;
    for (int draw = 0; draw < ReservationDraws; ++draw) {
        const int colour = colours[Random::Game().Range(0, static_cast<int>(colours.size()))];
        const RowPtr<GMatchItemData> row = Global::GetAllGMatchItemData().Find(colour);
        if (IsReserved(colour) || !row || row->Category() != MatchType::NORMAL) continue;
        board_.Flow.GetBombRandomID.push_back(colour);
        return colour;
    }
    return 0;
}

// Goes by list order, not by chance. A colour without a list is logged as an error, so callers
// that merely ask should test for it first.
MatchItem* TargetFinder::FirstOfColor(int matchId, Reach reach) const {
    const std::vector<Ref<MatchItem>>* pieces = stage_.BaseMatchItem.Find(matchId);
    if (!pieces) {
        Log::Error(fmt::format("非法元素id：{}", matchId));
        return nullptr;
    }
    for (const Ref<MatchItem>& piece : *pieces) {
        if (!piece || piece->IsRecycled() || !IsTarget(*piece)) continue;
        const MatchItem* cover = stage_.TopItemAll[piece->GetCell()];
        if (!cover || (reach == Reach::UnderThinCovers && IsThinCover(cover))) return piece.Get();
    }
    return nullptr;
}

// The mark takes the piece out of IsFreePlainPiece and both FindBaseMatchItem draws, so a booster
// will not pick a piece that is already spoken for.
MatchItem* TargetFinder::TakeOfColor(int matchId, Reach reach) {
    MatchItem* piece = FirstOfColor(matchId, reach);
    if (piece) piece->WasFind = true;
    return piece;
}

MatchItem* TargetFinder::FindRandomColorItem(int matchId) {
    return TakeOfColor(matchId, Reach::Uncovered);
}

MatchItem* TargetFinder::FindRandomNoTopColorItem(int matchId) {
    return TakeOfColor(matchId, Reach::UnderThinCovers);
}

// Only asks and marks nothing. While GetWaitFaillList holds, the answer is true without looking at
// the pieces. The contains test comes first so that an absent colour does not log an error.
bool TargetFinder::GetEndRandomMatchItem(int matchId) {
    if (board_.Flow.GetWaitFaillList()) return true;
    return stage_.BaseMatchItem.contains(matchId) && FirstOfColor(matchId, Reach::Uncovered);
}

bool TargetFinder::GetEndRandomMatchItem1(int matchId) {
    if (board_.Flow.GetWaitFaillList()) return true;
    return stage_.BaseMatchItem.contains(matchId) && FirstOfColor(matchId, Reach::UnderThinCovers);
}

// Walks column by column and holds one qualifying piece until the next one turns up. If the two
// are neighbours, the earlier gets `id` and the later `id1`; if no pair is found, nothing changes.
void TargetFinder::GetGameToolToCreateBomb(int id, int id1) {
    std::vector<MatchItem*> held;
    for (int x = 0; x < stage_.Columns(); ++x) {
        for (int y = 0; y < stage_.Rows(); ++y) {
            const Cell cell{x, y};
            MatchItem* piece = stage_.ItemAll[cell];
            if (!stage_.GridAll[cell] || stage_.TopItemAll[cell] || !piece || !piece->Data ||
                piece->Data->Category() != MatchType::NORMAL) {
                continue;
            }
            if (held.empty()) {
                held.push_back(piece);
            } else if (SwapController::IsNear(held.front(), piece)) {
                held.front()->SetNextCreateState(id);
                piece->SetNextCreateState(id1);
                return;
            } else {
                held.clear();
            }
        }
    }
}

}  // namespace Tolva
