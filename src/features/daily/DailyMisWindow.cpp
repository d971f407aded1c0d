/*
 * Runs the daily mission window: a sorted list of missions, two chests and a bar for the missions
 * claimed. The state lives in the event manager, and RefreshWindow copies it into the view. Claims
 * go to the manager first and are raised as events when it accepts them; the claim methods do not
 * call RefreshWindow themselves. Update watches for a new day, moves the bar towards its goal and
 * keeps the countdown going.
 */
#include "features/daily/DailyMisWindow.h"

#include <algorithm>

#include "core/text/Languages.h"
#include "core/time/GameClock.h"
#include "core/time/TimeTexts.h"
#include "core/ui/Pictures.h"
#include "core/ui/Rows.h"
#include "core/widgets/SlideItems.h"
#include "data/events/EventTables.h"
#include "engine/scene/Time.h"
#include "features/daily/DailyMisItem.h"
#include "features/events/ActivityMnager.h"

namespace Tolva {
namespace {

constexpr int ClaimAllText = 6274, ClaimedTodayText = 6270;
// The bar gains 0.01 at most once per 0.02 seconds, so rising from 0 to 0.5 takes about 50 steps
// and at least a second.
constexpr float BarStepSeconds = 0.02f, BarStep = 0.01f;
constexpr int SlideFrom = 800;

ActivityMnager& Events() {
    const Ref<ActivityMnager> events = ActivityMnager::Current();
    Require(events, "the daily missions need the event manager");
    return *events;
}

}  // namespace

TOLVA_COMPONENT(DailyMisWindow);

void DailyMisWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, DailyMisEvent::Close);
    RaiseOnClick(HelpBtn, DailyMisEvent::Help);
    OneGetBtn->SetOnClick(WhileAlive([this] { ClaimAll(); }));
    OneRewardBtn->SetOnClick(WhileAlive([this] { OnChest(DailyMissionData::SmallChest, *OneRewardSelect); }));
    TwoRewardBtn->SetOnClick(WhileAlive([this] { OnChest(DailyMissionData::LargeChest, *TwoRewardSelect); }));
    // Comes before RefreshWindow, which reads the daily record.
    Events().CheckDailyMission();
    ShowCountdown();
    Global::GetLanguagesStr(OneGetLabelBtn, ClaimAllText);
    Global::GetLanguagesStr(CollectTxtLabel, ClaimedTodayText);
    canTime = true;
    RefreshWindow();
    // The rows slide in one after another.
    for (size_t i = 0; i < DailyMisItemLists.size(); ++i) {
        const auto slide = DailyMisItemLists[i]->GetNode().GetComponent<UIMoveItem>();
        // The second argument grows by 0.1 per row from 0.5 and stops at 1.0 from the sixth row
        // on, so a long list does not keep the player waiting.
        if (slide) slide->SetXShow(SlideFrom, static_cast<float>(std::min<size_t>(i, 5)) * 0.1f + 0.5f);
    }
    // Starts the bar at its goal, so opening the window shows no climb; later claims raise MaxPro
    // and set it moving.
    CurMissPro = ClaimedShare();
    MissionCountSlider->SetValue(CurMissPro);
    Global::GetTexture2D1(dailyMissionTexture, "wordDailyMission", "Language/Texture/");
}

float DailyMisWindow::ClaimedShare() const {
    const auto chest = Global::GetDailyMissionData(DailyMissionData::LargeChest);
    // The large chest's target is the full length of the bar: 4 claimed of 10 gives 0.4. A missing
    // row or a target below 1 counts as 1.
    const int target = chest ? std::max(chest->MissionTarget, 1) : 1;
    return static_cast<float>(Events().GetMissionProgress(MissionKind::MissionsClaimed)) / static_cast<float>(target);
}

void DailyMisWindow::ShowChest(int chest, Label& target, Node& none, Node& claimed, Node& claimable) {
    const auto row = Global::GetDailyMissionData(chest);
    if (!row) return;
    ActivityMnager& events = Events();
    target.SetNumber(row->MissionTarget);
    // Without a daily record the chest counts as unclaimed. One of the three nodes is then shown:
    // claimed, not reached yet, or ready to claim.
    const bool isClaimed = events.dailyMissionData && events.dailyMissionData->IsClaimed(chest);
    const bool below = events.GetMissionProgress(row->MissionTarID) < row->MissionTarget;
    claimed.SetActive(isClaimed);
    none.SetActive(!isClaimed && below);
    claimable.SetActive(!isClaimed && !below);
}

void DailyMisWindow::RefreshWindow() {
    ActivityMnager& events = Events();
    ShowChest(DailyMissionData::SmallChest, *OneRewardLabel, *OneNoneObj, *OneLuckObj, *OneCanGetObj);
    ShowChest(DailyMissionData::LargeChest, *TwoRewardLabel, *TwoNoneObj, *TwoLuckObj, *TwoCanGetObj);
    protime = 0;
    MaxPro = ClaimedShare();
    // The bar only rises within a day; the new day's count is where it starts from.
    if (ShowsPastDay()) {
        CurMissPro = MaxPro;
        MissionCountSlider->SetValue(CurMissPro);
    }
    // Must follow the ShowsPastDay check above, which compares against the old value; set earlier,
    // it would hide the change of day and the bar would not drop.
    if (events.dailyMissionData) shownDay_ = events.dailyMissionData->StartTime;
    CollectValueLabel->SetNumber(events.GetMissionProgress(MissionKind::MissionsClaimed));

    const auto claimed = [&events](const DailyMissionData& mission) {
        return events.dailyMissionData && events.dailyMissionData->IsClaimed(mission.ID);
    };
    const auto finished = [&events](const DailyMissionData& mission) {
        return events.GetMissionProgress(mission.MissionTarID) >= mission.MissionTarget;
    };
    // The shared list is refilled by every call.
    auto missions = Global::GetdailyMissionDataLists(false);
    // Both sorts are stable and the later one weighs more, giving finished, then unfinished, then
    // claimed missions, each in table order. Take A unfinished, B finished, C claimed and D
    // finished: the first sort gives B, C, D, A and the second B, D, A, C.
    std::ranges::stable_sort(missions, std::greater{}, [&](const auto& m) { return finished(*m); });
    std::ranges::stable_sort(missions, std::less{}, [&](const auto& m) { return claimed(*m); });
    ShowRows(DailyMisItemLists, missions.size());
    for (size_t i = 0; i < missions.size(); ++i) {
        DailyMisItem& row = *DailyMisItemLists[i];
        row.InitData(*missions[i], events.GetMissionProgress(missions[i]->MissionTarID), claimed(*missions[i]));
        row.ReportTo(*this, [this](const DPSelectedItemEventArgs& args) { OnRow(args); });
    }
    DailyMissGrid->Reposition();
}

bool DailyMisWindow::ShowsPastDay() const {
    const std::optional<DailyPlayMissionData>& daily = Events().dailyMissionData;
    // False until a refresh has stored a day, so the first fill is not taken for a change of day.
    return daily && shownDay_ && daily->StartTime != *shownDay_;
}

std::vector<int> DailyMisWindow::ShownMissions() const {
    std::vector<int> shown;
    for (const auto& row : DailyMisItemLists) {
        // An inactive row still holds an ID, so it has to be left out here.
        if (row->IsActiveSelf()) shown.push_back(row->ID);
    }
    return shown;
}

void DailyMisWindow::OnRow(const DPSelectedItemEventArgs& args) {
    // A row of the day before speaks for a mission that has started again: the tap shows the new day instead.
    if (ShowsPastDay()) return RefreshWindow();
    if (args.As<DailyMisItemEvent>() == DailyMisItemEvent::Claim) {
        // A refused claim raises nothing.
        if (Events().ToGetDailyMission(args.IDType)) Raise(DailyMisEvent::Claimed, {.IDType = args.IDType});
        return;
    }
    const auto mission = Global::GetDailyMissionData(args.IDType);
    // The event carries the mission's JumpUI value, not its ID as the claim events do.
    if (mission) Raise(DailyMisEvent::Jump, {.IDType = mission->JumpUI});
}

void DailyMisWindow::OnChest(int chest, const Node& anchor) {
    // A tap tries to claim first, so the manager decides whether the chest is ready, not the nodes
    // on display.
    if (Events().ToGetDailyMission(chest)) return Raise(DailyMisEvent::Claimed, {.IDType = chest});
    // Not reached or already claimed: the chest shows what it gives.
    if (const auto row = Global::GetDailyMissionData(chest)) ShowRewardTip(anchor, row->RewardPar);
}

void DailyMisWindow::ClaimAll() {
    ActivityMnager& events = Events();
    std::string rewards;
    const auto missions = Global::GetdailyMissionDataLists(false);
    for (const auto& mission : missions) {
        // Only accepted claims add their reward. Rewards "1,5" and "2,3" build up "1,5,2,3,", and
        // the last comma is removed below.
        if (events.ToGetDailyMission(mission->ID)) rewards += mission->RewardPar + ",";
    }
    // With nothing claimed no event is raised, and pop_back is never reached with an empty string.
    if (rewards.empty()) return;
    rewards.pop_back();
    Raise(DailyMisEvent::ClaimedAll, {.Text = rewards});
}

void DailyMisWindow::ShowCountdown() {
    const DateTime now = Global::GetCurUTCTime();
    // Counts to 23:59:59 UTC, so it ends at 0 and cannot go negative. At 22:58:30 it gives 3600 +
    // 60 + 29 = 3689 seconds.
    const int seconds = (23 - now.Hour()) * 3600 + (59 - now.Minute()) * 60 + (59 - now.Second());
    TimeLabel->SetText(Global::GetTimeStr(TimeSpan::FromSeconds(seconds)));
}

void DailyMisWindow::Update() {
    // RefreshWindow stores the new day, so this runs once per change and not on every frame.
    if (ShowsPastDay()) RefreshWindow();
    if (CurMissPro < MaxPro) {
        protime += Time::Delta();
        if (protime >= BarStepSeconds) {
            protime = 0;
            // One step per frame at most, however long the frame was; the last step may pass
            // MaxPro by less than 0.01.
            CurMissPro += BarStep;
            MissionCountSlider->SetValue(CurMissPro);
        }
    }
    if (canTime) {
        _time += Time::Delta();
        if (_time >= 1.f) {
            // Subtracting keeps the remainder, so 1.02 leaves 0.02 and the countdown does not
            // drift behind the clock.
            _time -= 1.f;
            ShowCountdown();
        }
    }
}

}  // namespace Tolva
