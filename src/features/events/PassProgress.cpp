// The event manager's battle pass.
#include <algorithm>

#include "core/GameLog.h"
#include "core/time/Dates.h"
#include "features/events/ActivityMnager.h"
#include "features/events/EventStore.h"

namespace Tolva {
namespace {

// One entry for each table row, both tracks NotReached. The pass starts at level 1, so the next
// MarkReachedRewards makes the rewards up to that level claimable.
ZhanLingData NewPass(const DataTable<BattlePassData>& levels, DateTime month) {
    ZhanLingData pass{.StartTime = month};
    for (const auto level : levels) pass.lists.push_back({.ID = level->ID});
    return pass;
}

}  // namespace

bool ActivityMnager::GetZhanLingState() {
    if (!Global::CheckEventRealOpen(ActivityId::BattlePass)) return false;
    if (!zhanLingData) RefreshZhanLingData();
    return true;
}

void ActivityMnager::RefreshZhanLingData() {
    // The table must be there before NewPass, which builds the reward list from its rows.
    if (!BattlePassData.IsLoaded()) BattlePassData = Global::GetBattlePassData();
    const DateTime month = Global::GetMonthFirstDate();
    bool changed = !zhanLingData;
    if (changed) zhanLingData = LoadEventRecord<ZhanLingData>().value_or(NewPass(BattlePassData, month));
    // The year is compared too, or a record from the same month a year earlier would pass as
    // current.
    if (zhanLingData->StartTime.Year() != month.Year() || zhanLingData->StartTime.Month() != month.Month()) {
        GameLog::LogYellow("刷新战令数据");
        zhanLingData = NewPass(BattlePassData, month);
        changed = true;
    }
    // MarkReachedRewards stands first so that it runs even when `changed` is already true; the
    // other way round, a new pass would be stored without its first rewards marked.
    if (MarkReachedRewards() || changed) SaveEventRecord(zhanLingData);
}

bool ActivityMnager::RefreshZhanLingLevel() {
    if (!zhanLingData || zhanLingData->Progress == 0) return false;
    const auto row = BattlePassData.Find(zhanLingData->Level);
    if (!row) {
        Log::Error("未知数据");
        return false;
    }
    // The row is found by the current level, and its Level field is the points needed to leave it.
    // With 5 needed and 12 held, the pass rises once and keeps 7, which the next call weighs
    // against the next row. A row holding LastLevel never rises.
    const bool rises = row->Level != Tolva::BattlePassData::LastLevel && zhanLingData->Progress >= row->Level;
    if (rises) {
        ++zhanLingData->Level;
        zhanLingData->Progress -= row->Level;
    }
    if (!MarkReachedRewards() && !rises) return false;
    SaveEventRecord(zhanLingData);
    return true;
}

bool ActivityMnager::MarkReachedRewards() {
    if (!zhanLingData) return false;
    bool marked = false;
    for (ZhanLingItemData& item : zhanLingData->lists) {
        for (int* state : {&item.comtype, &item.viptype}) {
            // States only move forward: a claimed reward is left alone, so running this at each
            // poll is harmless.
            if (item.ID > zhanLingData->Level || *state != PassReward::NotReached) continue;
            *state = PassReward::Claimable;
            marked = true;
        }
    }
    return marked;
}

bool ActivityMnager::ToGetZhanLingItem(int id, int type) {
    if (!zhanLingData || (type != PassTrack::First && type != PassTrack::Second)) return false;
    const auto item = std::ranges::find(zhanLingData->lists, id, &ZhanLingItemData::ID);
    if (item == zhanLingData->lists.end()) return false;
    // A reference into the record, so the assignment below changes what is saved.
    int& state = type == PassTrack::First ? item->comtype : item->viptype;
    if (state != PassReward::Claimable) return false;
    state = PassReward::Claimed;
    SaveEventRecord(zhanLingData);
    return true;
}

int ActivityMnager::TakeLastZhanLingLevel() {
    if (!zhanLingData) Fail("No battle pass to read the level of");
    // Reads the old level and moves the mark in one step: with LastLevel 3 and Level 5 this gives
    // 3, and 5 the next time.
    const int last = std::exchange(zhanLingData->LastLevel, zhanLingData->Level);
    SaveEventRecord(zhanLingData);
    return last;
}

}  // namespace Tolva
