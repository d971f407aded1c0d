/*
 * Turns a level's text settings into weighted lists of kinds and uses them to refill the spawner
 * cells. SetUp fills the shared lists and must run before the first draw. CreateRandomNormal then
 * runs Pass at most once a frame, and Pass fills each spawner cell that holds an EMPTY
 * placeholder, from the carried stacks or by GetRandomId. New pieces that can fall go into
 * ControlMatchItem, which the sweep prunes.
 */
#include "board/play/BoardSpawner.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/ItemIds.h"
#include "board/MatchManager.h"
#include "board/build/BoardBuilder.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "data/levels/GMatchItemData.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace Tolva {
namespace {

// The colours that top up the spawn list of the bonus, and how many it needs.
constexpr int BonusColours = 4;
constexpr int BonusWeight = 25;
// Fields of an entry of a level's spawn tables: x, y, ids, caps, weights.
constexpr size_t TableFields = 5;

}  // namespace

// Ids and running sums stay parallel. Colours "1,2,3" with weights "10,20,30" give sums 10, 30, 60
// and MaxWeight 60. An id that does not parse is dropped together with its weight, because weights
// are looked up by position in the text.
void BoardSpawner::SetUp(const MatchData& data) {
    BaseRandomId.clear();
    BaseWeight.clear();
    PreWeight.clear();
    MaxWeight = 0;
    const std::vector<std::string> colours = Split(data.LevelInitColor, ',');
    const std::vector<std::string> weights = Split(data.LevelInitWeight, ',');
    for (size_t i = 0; i < colours.size(); ++i) {
        const std::optional<int> colour = TryParseInt(colours[i]);
        if (!colour) continue;
        BaseRandomId.push_back(*colour);
        // A missing or unreadable weight counts as 0. Its id then repeats the sum before it, so
        // the strict comparison in WeightedDraw passes it over.
        MaxWeight += i < weights.size() ? TryParseInt(weights[i]).value_or(0) : 0;
        BaseWeight.push_back(MaxWeight);
    }
    for (const std::string& entry : Split(data.PriorityBuildItem, ';')) {
        if (entry.empty()) continue;
        const std::vector<std::string> fields = Split(entry, ',');
        if (fields.size() < TableFields) {
            Log::Error(fmt::format("A spawn table needs x, y, kinds, caps and weights: {}", entry));
            continue;
        }
        // A later entry for the same cell replaces the earlier one. The key is the text of the two
        // fields, so it must match what GetRandomId formats, such as "3,0".
        PreWeight.insert_or_assign(fmt::format("{},{}", fields[0], fields[1]),
                                   PreFullGrid(fields[0], fields[1], fields[2], fields[3], fields[4]));
    }
}

void BoardSpawner::SetEqualPlainColours() {
    std::erase_if(BaseRandomId, [](int id) {
        const RowPtr<GMatchItemData> row = Global::GetAllGMatchItemData().Find(id);
        return !row || row->Category() != MatchType::NORMAL;
    });
    // Colours already listed are skipped, and a list that still has four or more kinds gains
    // nothing.
    for (int colour = ItemId::FirstColor; colour <= ItemId::LastColor; ++colour) {
        if (static_cast<int>(BaseRandomId.size()) >= BonusColours) break;
        if (std::ranges::find(BaseRandomId, colour) == BaseRandomId.end()) BaseRandomId.push_back(colour);
    }
    // The sums are rebuilt because ids were removed and added. Four colours give 25, 50, 75, 100
    // and MaxWeight 100.
    BaseWeight.clear();
    for (size_t i = 0; i < BaseRandomId.size(); ++i) BaseWeight.push_back(BonusWeight * static_cast<int>(i + 1));
    MaxWeight = BonusWeight * static_cast<int>(BaseRandomId.size());
}

// Picks the first id whose running sum exceeds the roll. With sums 10, 30, 60 a roll of 9 takes
// the first id and a roll of 10 the second. A result of 0 means that nothing was drawn, for
// instance from an empty list, and GetRandomId then substitutes a colour.
int BoardSpawner::WeightedDraw() const {
    const int r = Random::Game().Range(0, MaxWeight);
    for (size_t i = 0; i < BaseRandomId.size() && i < BaseWeight.size(); ++i) {
        if (BaseWeight[i] > r) return BaseRandomId[i];
    }
    return 0;
}

int BoardSpawner::GetRandomId(int x, int y) {
    // After the game is over the cell tables are ignored and only the weighted list counts.
    if (board_.Flow.gameOver) {
        const int drawn = WeightedDraw();
        return drawn ? drawn : (BaseRandomId.empty() ? ItemId::FirstColor : BaseRandomId.front());
    }
    if (const auto table = PreWeight.find(fmt::format("{},{}", x, y)); table != PreWeight.end()) {
        // A table that yields 0 falls through to the weighted draw.
        if (const int id = table->second.GetRandom(Random::Game())) return id;
    }
    const int drawn = WeightedDraw();
    return drawn ? drawn : ItemId::FirstColor;
}

Routine BoardSpawner::CreateRandomNormal() {
    while (board_.Flow.CanCreateBoard) {
        co_await Wait::NextFrame();
        const BoardFlow& flow = board_.Flow;
        // A set pause flag only skips this frame. The routine keeps polling and ends when the loop
        // finds CanCreateBoard false.
        if (flow.GetWaitFaillList() || flow.StopCreate || flow.isNextChild || flow.StopAllBomb || !flow.StatGame ||
            flow.gameEnd || flow.StopUpdate) {
            continue;
        }
        Pass();
    }
}

// Pops the column's stack from the back until a piece fits. Pieces that are recycled, reserved or
// unable to fall are discarded on the way, not put back. Returns false when the column has nothing
// usable, and Pass then draws a kind instead.
bool BoardSpawner::TakeCarried(int x, int y) {
    BoardStage& stage = board_.Stage();
    auto column = LastItemAll.find(x);
    while (column != LastItemAll.end() && !column->second.empty()) {
        const Ref<MatchItem> carried = column->second.back();
        column->second.pop_back();
        if (column->second.empty()) {
            // Pass recognises the end of the carried pieces by an empty map, so a used-up column
            // has to go. The erased iterator is invalid, hence the reset to end().
            LastItemAll.erase(column);
            column = LastItemAll.end();
        }
        if (!carried || carried->IsRecycled() || carried->UnLock || !carried->Data || carried->Data->CanFall != 1) {
            continue;
        }
        board_.Flow.Disturb();
        carried->GetNode().SetActive(true);
        // The piece starts one row before its cell and moves in: for cell (3, 0) that is the
        // position of (3, -1).
        carried->SetLocalPosition(stage.CalcPosition({x, y - 1}));
        if (MatchItem* placeholder = stage.ItemAll[{x, y}]) placeholder->DestoryItem();
        stage.AddBaseMatchItem(*carried);
        stage.ItemAll.Put({x, y}, carried.Get());
        carried->AddFullPath(x, y);
        return true;
    }
    return false;
}

void BoardSpawner::Pass() {
    BoardStage& stage = board_.Stage();
    // The call that finds the stacks used up only clears the flag; drawn pieces start with the
    // next call.
    if (HasCarried && LastItemAll.empty()) {
        HasCarried = false;
        return;
    }
    for (const Cell cell : stage.CreateGrid) {
        MatchItem* here = stage.ItemAll[cell];
        if (!here || here->Type != MatchType::EMPTY) continue;
        if (!HasCarried || !TakeCarried(cell.x, cell.y)) {
            board_.Flow.Disturb();
            here->DestoryItem();
            const Ref<MatchItem> made =
                board_.Builder().CreateBoardMatchItem(cell.x, cell.y, GetRandomId(cell.x, cell.y), false, false);
            if (!made) {
                // A kind that places nothing must not leave the spawner without its placeholder.
                if (!stage.ItemAll[cell] || stage.ItemAll[cell] == here)
                    board_.Builder().CreateEmptyItem(cell.x, cell.y);
                continue;
            }
            made->SetLocalPosition(stage.CalcPosition({cell.x, cell.y - 1}));
            made->SetSpriteFill();
            made->AddFullPath(cell.x, cell.y);
        }
        // Both branches above replaced the occupant, so the cell is read again.
        MatchItem* entered = stage.ItemAll[cell];
        if (entered && (entered->Type == MatchType::NORMAL || entered->Type == MatchType::BARRIER) && entered->Data &&
            entered->Data->CanFall == 1) {
            ControlMatchItem.emplace_back(entered);
        }
    }
}

}  // namespace Tolva
