/*
 * Sets up the goals of a stage, decides whether a cleared piece counts at once or through a
 * flight, and tells when nothing is left to collect. ColID and ColDict start with the same keys
 * but shrink at different moments: a counter's Count erases from ColID with the last piece, while
 * ColDict keeps the counter until OpenGoal next finds it at 0.
 */
#include "board/goals/GoalTracker.h"

#include <algorithm>

#include "board/BoardEffects.h"
#include "board/ItemIds.h"
#include "board/MatchManager.h"
#include "board/goals/MatchCollectItem.h"
#include "board/goals/MoveBudget.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/screen/MatchScreen.h"
#include "data/levels/GMatchItemData.h"
#include "engine/base/Strings.h"

namespace Tolva {

void GoalTracker::SetUp(const MatchData& data) {
    ColID.clear();
    ColDict.clear();
    MatchScreen& screen = board_.Screen();
    if (data.MatchType == LevelMode::Gold) {
        const RowPtr<GMatchItemData> gold = Global::GetGMatchItemData(Global::GetGoldMatchId());
        const Ref<MatchCollectItem> counter = screen.GoalCounters(1).front();
        // SetNum shows the done mark at 0 when the move budget's LevelType is not Gold, so
        // MoveBudget::SetUp has to run before this on a gold stage.
        counter->SetCollectData(Global::GetGoldMatchId(), gold ? gold->CollectSprite : "", 0, board_);
        ColID[Global::GetGoldMatchId()] = 0;
        ColDict[Global::GetGoldMatchId()] = counter;
        return;
    }
    const std::vector<int> ids = ParseInts(data.ClearData.MatchCollectID);
    const std::vector<int> counts = ParseInts(data.ClearData.MatchCollectCount);
    // The shorter list decides: three ids with two counts give two goals, and the third id is
    // dropped.
    const size_t goals = std::min(ids.size(), counts.size());
    const std::vector<Ref<MatchCollectItem>> counters = screen.GoalCounters(goals);
    for (size_t i = 0; i < goals; ++i) {
        const RowPtr<GMatchItemData> row = Global::GetGMatchItemData(ids[i]);
        counters[i]->SetCollectData(ids[i], row ? row->CollectSprite : "", counts[i], board_);
        ColID[ids[i]] = counts[i];
        ColDict[ids[i]] = counters[i];
    }
}

void GoalTracker::UpdateCurMissionProgress(int matchId, int num) {
    if (matchId == ItemId::ConvertedTnt) matchId = ItemId::Tnt;
    if (matchId == ItemId::ConvertedPlane) matchId = ItemId::Plane;
    CurMissionProcessDic[matchId] += num;
}

bool GoalTracker::CheckIsCollectClear(MatchItem& item) {
    if (board_.Flow.gameOver || !item.Data) return false;
    const int collectId = item.Data->CollectID;
    const bool plain = item.Data->Category() == MatchType::NORMAL;
    if (plain) {
        // Curtains come before goals: the first one whose front AssignList entry matches takes the
        // piece, and no goal counter is touched here.
        for (const Ref<MatchItem>& curtain : item.Stage().CurtainCollectMatchItemList) {
            if (!curtain || curtain->AssignList.empty() || curtain->AssignList.front() != collectId) continue;
            BoardEffects::FlyToCurtain(board_, item, *curtain);
            return true;
        }
    }
    const Ref<MatchCollectItem> open = OpenGoal(collectId);
    if (!open) return false;
    MatchCollectItem& counter = *open;
    // False although a coin flies: the coin does not stand in for the piece, which still clears as
    // one that met no goal.
    if (collectId == Global::GetGoldMatchId()) {
        BoardEffects::FlyCoin(board_, item, counter);
        return false;
    }
    if (plain) {
        BoardEffects::FlyToGoal(board_, item, counter);
        return true;
    }
    counter.Count();
    return false;
}

Ref<MatchCollectItem> GoalTracker::OpenGoal(int collectId) {
    const Ref<MatchCollectItem>* found = ColDict.Find(collectId);
    if (!found || !*found) return {};
    if ((*found)->GetNum() == 0 && board_.Moves().LevelType != LevelMode::Gold) {
        ColDict.erase(collectId);
        return {};
    }
    return *found;
}

// Clears the last shells together, once those on the board, without any still being created, equal
// the counter: with 4 to go, 5 shells stay and 4 are cleared.
void GoalTracker::CheckWuguoKE() {
    const Ref<MatchCollectItem>* found = ColDict.Find(ItemId::TortoiseShell);
    if (!found || !*found) return;
    BoardStage& stage = board_.Stage();
    std::vector<MatchItem*> wuguke;
    for (const Cell cell : stage.Cells()) {
        MatchItem* piece = stage.ItemAll[cell];
        if (piece && piece->MatchID == ItemId::TortoiseShell && !piece->IsIn(MatchState::CreateIngState)) {
            wuguke.push_back(piece);
        }
    }
    // Copied because the erase below removes the entry `found` points to, while the counter is
    // still needed.
    const Ref<MatchCollectItem> counter = *found;
    if (static_cast<int>(wuguke.size()) != counter->GetNum()) return;
    for (auto shell = wuguke.rbegin(); shell != wuguke.rend(); ++shell) (*shell)->SetClearState();
    ColDict.erase(ItemId::TortoiseShell);
    ColID.erase(ItemId::TortoiseShell);
    counter->SetNum(0);
}

// Goals already dropped from ColDict count as met, so an empty ColDict gives true.
bool GoalTracker::AllMet() const {
    return std::ranges::none_of(ColDict, [](const auto& entry) { return entry.second && entry.second->GetNum() != 0; });
}

}  // namespace Tolva
