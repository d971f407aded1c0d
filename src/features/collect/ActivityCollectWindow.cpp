/*
 * Fills the two collect windows from the event manager's record and the mission tables.
 * InitActivity draws the current mission and calls the virtual ShowChain, which the full window
 * overrides to list the chain. Update then refreshes the countdown about once a second and
 * compares the record with the period on display, refilling the window or raising Close when they
 * no longer match.
 */
#include "features/collect/ActivityCollectWindow.h"

#include <algorithm>

#include "core/text/Languages.h"
#include "core/time/GameClock.h"
#include "core/time/TimeTexts.h"
#include "core/ui/Pictures.h"
#include "core/ui/Rows.h"
#include "core/widgets/CommonItem.h"
#include "data/events/ActivitySystemData.h"
#include "data/events/EventTables.h"
#include "data/levels/GMatchItemData.h"
#include "data/tables/Goods.h"
#include "data/tables/Rewards.h"
#include "engine/scene/Time.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/ActivityMnager.h"

namespace Tolva {
namespace {

constexpr int FullTitle = 6320, FullClose = 6321, CompactTitle = 6345, CompactText = 6346, CompactClose = 6347,
              CompactPlay = 6348;
constexpr std::string_view DoneBg = "orange", OpenBg = "blue";
constexpr std::string_view LiftedPiece = "BmobPlane";
constexpr float RowPitch = 240, ViewRows = 3;

}  // namespace

TOLVA_COMPONENT(ActivityCollectWindow);
TOLVA_COMPONENT(ActivityCollectWindow1);

bool ActivityCollectBase::InitActivity() {
    const Ref<ActivityMnager> events = ActivityMnager::Current();
    if (!events || !events->GetActivityCollectState()) return false;
    const std::optional<ActivityCollectData>& current = events->activityCollectData;
    if (!current) return false;
    const ActivityCollectData& collect = *current;
    const auto mission = Global::GetActivityCollectMissionData(collect.CurMissionID);
    // The chain may have finished since the window was offered.
    if (!mission || collect.CurTarget == ActivityCollectData::Finished) return false;
    // Set only after the checks above have passed, so a refused call leaves the window's contents
    // as they were. From here on Update can tell this period from the next.
    shownPeriod_ = collect.StartTime;
    ShowTimeLeft();
    if (const auto piece = Global::GetGMatchItemData(mission->Target)) collectSprite->SetSpriteName(piece->Icon);
    // The zero is written too, so a piece that follows the lifted one returns to its normal
    // height.
    collectSprite->SetLocalPosition({0, LiftsPlane() && collectSprite->GetSpriteName() == LiftedPiece ? 16.f : 0.f});
    const ShownReward reward = ReadShownReward(mission->Reward);
    // The reward of the current mission is drawn from the board's atlas.
    if (reward.goods) Global::SetAtlas(rewardSprite, "NewMatchAtlas", reward.goods->Icon);
    rewardCountLabel->SetText("X" + reward.count);
    // Keeps the division below valid for a target of 0, while the label shows the table's own
    // number. With 3 of 12 collected the bar stands at 0.25 and the label reads "3/12".
    const int target = std::max(mission->TargetNumber, 1);
    countslider->SetValue(static_cast<float>(collect.CollectTargetCount) / static_cast<float>(target));
    SliderLabel->SetText(std::to_string(collect.CollectTargetCount) + "/" + std::to_string(mission->TargetNumber));
    ShowChain(collect.CurMissionID);
    return true;
}

void ActivityCollectBase::ShowTimeLeft() {
    const Ref<ActivityMnager> events = ActivityMnager::Current();
    const auto schedule = Global::GetActivitySystemDataDict(ActivityId::Collect);
    if (!events || !schedule) return;
    const std::optional<ActivityCollectData>& collect = events->activityCollectData;
    if (!collect) return;
    const DateTime end = collect->StartTime.AddDays(schedule->LoopOpenTime);
    // Once the end has passed the difference is negative, and the label shows zero time instead.
    timeLabel->SetText(Global::GetTimeStr(std::max(end - Global::GetCurUTCTime(), TimeSpan{})));
}

bool ActivityCollectBase::ShowsPastPeriod(bool checkOpen) const {
    // Before the first successful fill there is no period to be past, so Update cannot raise
    // Close.
    if (!shownPeriod_) return false;
    const Ref<ActivityMnager> events = ActivityMnager::Current();
    if (!events) return true;
    const std::optional<ActivityCollectData>& collect = events->activityCollectData;
    if (!collect || collect->StartTime != *shownPeriod_) return true;
    // A changed start time is noticed on any frame; whether the event is still open is asked only
    // on the one-second tick.
    return checkOpen && !Global::CheckEventRealOpen(ActivityId::Collect);
}

void ActivityCollectBase::Update() {
    _time += Time::Delta();
    const bool tick = _time > 1.f;
    if (tick) _time = 0;
    if (ShowsPastPeriod(tick)) {
        // Cleared before refilling: if InitActivity refuses, later frames find no shown period and
        // Close is raised once, not on every frame. If it succeeds, it stores the new period.
        shownPeriod_.reset();
        if (!InitActivity()) return Raise(ActivityCollectEvent::Close);
    }
    if (tick) ShowTimeLeft();
}

float ActivityCollectWindow::ChainOffset(int open) {
    // Five open missions give 5 * 240 - 3 * 240 = 480, which skips two rows and leaves three in
    // view. Three or fewer already fit and give 0.
    return open > ViewRows ? static_cast<float>(open) * RowPitch - ViewRows * RowPitch : 0.f;
}

void ActivityCollectWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, ActivityCollectEvent::Close);
    RaiseOnClick(HelpBtn, ActivityCollectEvent::Next);
    Global::GetLanguagesStr(TitleLabel, FullTitle);
    Global::GetLanguagesStr(CloseBtnLabel, FullClose);
}

void ActivityCollectWindow::ShowChain(int current) {
    auto missions = Global::GetActivityCollectMissionLists();
    // The last mission takes the top row. ChainOffset counts open rows from the top, so it relies
    // on the unfinished missions, those with the higher IDs, coming first here.
    std::ranges::reverse(missions);
    ShowRows(commLists, missions.size());
    int open = 0;
    for (size_t i = 0; i < missions.size(); ++i) {
        CommonItem& row = *commLists[i];
        const auto& mission = *missions[i];
        row.IconSprite2->SetActive(i != 0);
        row.NumberLabel->SetNumber(mission.ID);
        const bool done = mission.ID < current;
        row.IconSprite1->SetSpriteName(done ? DoneBg : OpenBg);
        // Both states are set in full because a new period runs this again, and a row that was
        // done may be open now.
        row.SelectObj->SetActive(done);
        row.SelectObj1->SetActive(!done);
        row.IconSprite->SetActive(!done);
        row.LuckObj->SetActive(!done);
        row.CountLabel->SetActive(!done);
        // A done row carries -1 in place of a mission ID.
        row.ID = done ? -1 : mission.ID;
        if (done) continue;
        ++open;
        const ShownReward reward = ReadShownReward(mission.Reward);
        if (reward.goods) Global::SetAtlas(row.IconSprite, reward.goods->PreviewAtlas, reward.goods->Icon);
        row.CountLabel->SetText(reward.count);
    }
    ComGrid->Reposition();
    // Comes after the loop has counted the open rows and the grid has placed them.
    ComScrollView->SpringTo({0, ChainOffset(open)});
}

void ActivityCollectWindow1::InitializeComponent() {
    RaiseOnClick(CloseBtn, ActivityCollectEvent::Close);
    RaiseOnClick(PlayBtn, ActivityCollectEvent::Next);
    Global::GetLanguagesStr(TitleLabel, CompactTitle);
    Global::GetLanguagesStr(textLabel, CompactText);
    Global::GetLanguagesStr(CloseBtnLabel, CompactClose);
    Global::GetLanguagesStr(PlayBtnLabel, CompactPlay);
}

}  // namespace Tolva
