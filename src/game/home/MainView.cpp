/*
 * Runs the home's main page: the play and expedition buttons, two columns of event icons, and the
 * bar of the collect event. Enter sets the page up, and Update rebuilds the icons when the event
 * manager or its periods change. A rebuild normally ends in CheckActivityCollectMission, which
 * draws the bar and, if new pieces wait, has StartActivityCollectSlider fill it. That routine
 * counts the pieces, pays for a finished mission and calls the check again for the next one.
 * `ietor` holds the running fill, so that it can be stopped before another starts.
 */
#include "game/home/MainView.h"

#include <algorithm>

#include "core/Super.h"
#include "core/text/Languages.h"
#include "core/time/Dates.h"
#include "core/time/GameClock.h"
#include "core/time/TimeTexts.h"
#include "core/widgets/CommonItem.h"
#include "data/events/ActivitySystemData.h"
#include "data/events/EventTables.h"
#include "data/levels/GMatchItemData.h"
#include "data/player/Flags.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "data/tables/ExpeditionTables.h"
#include "data/tables/Goods.h"
#include "data/tables/SystemParams.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/templates/Templates.h"
#include "features/events/ActivityMnager.h"
#include "game/home/GameMainUI.h"
#include "game/home/UIMoveItem.h"
#include "game/titlebar/CurveFlight.h"

namespace Tolva {
namespace {

// The icon's template in "Prefabs/UI/Prefab/".
std::string_view GetActivityPrefab(int eventId) {
    switch (eventId) {
    case ActivityId::BattlePass: return "ZhanLingBtn";
    case ActivityId::DailyMissions: return "DailyMisBtn";
    case ActivityId::Team: return "TuanDuiBtn";
    case ActivityId::UpdateNotice: return "UpdateBtn";
    default: return "MonthBtn";
    }
}

// What a tap on an event's icon asks for; the icons of the other events only show.
std::optional<HomeEvent> IconEvent(int eventId) {
    switch (eventId) {
    case ActivityId::BattlePass: return HomeEvent::BattlePass;
    case ActivityId::DailyMissions: return HomeEvent::DailyMissions;
    case ActivityId::Team: return HomeEvent::TeamEvent;
    case ActivityId::UpdateNotice: return HomeEvent::StorePage;
    default: return std::nullopt;
    }
}

std::string TimeToNextMonth() {
    return Global::GetTimeStr(Global::GetNextMonthFirstData() - Global::GetCurUTCTime());
}

// Either of two things is enough: the progress reaches the goal of the level's row, or an item in
// the lists has comtype or viptype 1.
bool PassHasReward(const ActivityMnager& events) {
    const auto& pass = events.zhanLingData;
    if (!pass) return false;
    const auto row = Global::GetBattlePassData().Find(pass->LastLevel);
    // A Level of -1 is no goal; without that test, a progress of 0 would already count as reaching
    // it.
    if (row && row->Level != -1 && pass->Progress >= row->Level) return true;
    return std::ranges::any_of(pass->lists, [](const auto& item) { return item.comtype == 1 || item.viptype == 1; });
}

// A mission counts from the moment its progress reaches the target until its id is among the
// claimed ones. With a target of 3, a progress of 2 does not count and 3 does.
bool DailyHasReward(const ActivityMnager& events) {
    if (!events.dailyMissionData) return false;
    const auto& claimed = events.dailyMissionData->GetRewardMission;
    return std::ranges::any_of(Global::GetdailyMissionDataLists(true), [&](const auto& row) {
        return events.GetMissionProgress(row->MissionTarID) >= row->MissionTarget &&
               std::ranges::find(claimed, row->ID) == claimed.end();
    });
}

}  // namespace

TOLVA_COMPONENT(MainView);

void MainView::Awake() {
    RaiseOnClick(GameBtn, HomeEvent::Play);
    RaiseOnClick(YuanzhengBtn, HomeEvent::Expedition);
    RaiseOnClick(MenuBtn, HomeEvent::Menu);
    RaiseOnClick(ActivityCollectBtn, HomeEvent::CollectEvent);
    // Stands in for YuanzhengBtn, which ShowExpeditionHint hides: it stores 0 for the guide, takes
    // the guide away and raises the same event.
    YuanzhengMaskBtn->SetOnClick(WhileAlive([this] {
        Preferences::SetInt("NewYuangZhengControl", 0);
        NewYuanzhengMaskObj->SetActive(false);
        Raise(HomeEvent::Expedition);
    }));
    NewCardMaskBtn->SetOnClick(WhileAlive([this] {
        Preferences::SetInt("NewCardControl", 0);
        NewCardMaskObj->SetActive(false);
        constexpr int FirstCardToMeet = 2;
        Home().SelectCardWindow(FirstCardToMeet);
    }));
    Live2DBtn->SetOnClick(WhileAlive([this] { Live2DClick = false; }));
    NewCardMaskObj->SetActive(false);
    NewYuanzhengMaskObj->SetActive(false);
}

void MainView::Enter() {
    RefreshActivityObj(true);
    GameBtnMove->SetIsShow(true);
    const auto unlockLevel = TryParseInt(Global::GetSystemParamsData("YZUnLuck"));
    // With a parameter of 20, a CurNumber of 19 hides the button and 20 shows it. A parameter that
    // is not a number locks nothing.
    if (unlockLevel && Player().CurNumber < *unlockLevel) {
        YuanzhengBtn->SetActive(false);
    } else {
        YuanzhengMove->SetIsShow(true);
        YuanzhengRedObj->SetActive(ExpeditionNeedsLook());
    }
}

void MainView::RefreshExpeditionMark() {
    YuanzhengRedObj->SetActive(ExpeditionNeedsLook());
}

// Two things call for a look: an expedition whose end time has passed, or an album photo whose
// stored preference is 1. A MapID of 0 rules out the first whatever EndTime says, and ids that are
// no number or have no photo are passed over.
bool MainView::ExpeditionNeedsLook() const {
    const YZData expedition = Player().GetYZData();
    if (expedition.MapID != 0 && Global::GetCurUTCTime() > expedition.EndTime) return true;
    for (const auto& album : Global::GetPictDataLists()) {
        for (const std::string& id : Split(album->PictList, ',')) {
            const auto number = TryParseInt(id);
            const auto photo = number ? Global::GetPhotoData(*number) : nullptr;
            if (photo && Preferences::GetInt(fmt::format("Photo_{}", photo->ID)) == 1) return true;
        }
    }
    return false;
}

void MainView::UpdatePlayerState() {
    if (HasPlayer()) Global::SetFilledText(PlayLabel, 410, std::to_string(Player().CurNumber));
    Raise(HomeEvent::PlayerStateChanged);
}

void MainView::ShowNewCardHint() {
    NewCardMaskObj->SetActive(true);
}

void MainView::ShowExpeditionHint() {
    YuanzhengBtn->SetActive(false);
    NewYuanzhengMaskObj->SetActive(true);
}

void MainView::Update() {
    const Ref<ActivityMnager> events = ActivityMnager::Current();
    // RefreshActivityObj stores both compared values anew, so one change leads to one rebuild and
    // not to one in each frame.
    if (events != iconEvents_ || static_cast<bool>(events) != iconsHaveEvents_) {
        // The collect bar's fill holds on to the manager that was.
        StopCollectSlider();
        RefreshActivityObj(false);
    }
    // The period check and the countdown run about once a second, not in every frame.
    activirtTime += Time::Delta();
    if (activirtTime >= 1) {
        activirtTime = 0;
        // A period that ended under the home started its event again: the icons and the bar show the new one.
        if (events && shownPeriods_ && events->Periods() != *shownPeriods_) {
            StopCollectSlider();
            RefreshActivityObj(false);
        }
        if (ZhanLingItem && ZhanLingItem->NumberLabel && events && events->GetZhanLingState()) {
            ZhanLingItem->NumberLabel->SetText(TimeToNextMonth());
        }
    }
    // A tap clears Live2DClick, and this sets it again after Live2DClickTime seconds. Further taps
    // in that time do not restart the count.
    if (Live2DClick) return;
    Live2DCurTime += Time::Delta();
    if (Live2DCurTime >= Live2DClickTime) {
        Live2DCurTime = 0;
        Live2DClick = true;
    }
}

// The grid that holds the icon and the list that remembers it must be of the same side, since a
// rebuild clears icons through the lists.
void MainView::AddEventIcon(int eventId, bool right) {
    const Ref<Node> node = Templates::Instantiate(fmt::format("Prefabs/UI/Prefab/{}", GetActivityPrefab(eventId)),
                                                  right ? RightGrid->GetNode() : LeftGrid->GetNode());
    const Ref<CommonItem> item = node->GetComponent<CommonItem>();
    Require(item, "the icon of event {} is no CommonItem", eventId);
    (right ? static_cast<std::vector<Ref<CommonItem>>&>(RightItems) : LeftItems).push_back(item);
    item->ID = eventId;
    item->ReportTo(*this, [this](const DPSelectedItemEventArgs& args) { OnEventIcon(args); });
    const ActivityMnager* events = ActivityMnager::Current().Get();
    if (eventId == ActivityId::BattlePass) {
        // Kept so that Update can renew the countdown without searching the lists; a rebuild
        // resets it before the icons are destroyed for good.
        ZhanLingItem = item;
        if (item->NumberLabel) item->NumberLabel->SetText(TimeToNextMonth());
        if (item->SelectObj) item->SelectObj->SetActive(events && PassHasReward(*events));
    } else if (eventId == ActivityId::DailyMissions) {
        if (item->SelectObj) item->SelectObj->SetActive(events && DailyHasReward(*events));
    }
}

void MainView::OnEventIcon(const DPSelectedItemEventArgs& args) {
    if (const auto event = IconEvent(args.IDType)) Raise(*event);
}

void MainView::RefreshActivityObj(bool isMove) {
    for (const Ref<CommonItem>& item : LeftItems) item->DestroyNode();
    LeftItems.clear();
    // The first right icon is not made from the schedule and outlives each rebuild. Of four icons
    // this destroys 3, 2 and 1 and leaves 0; with an empty list the loop does not run.
    for (size_t i = RightItems.size(); i-- > 1;) RightItems[i]->DestroyNode();
    RightItems.resize(std::min<size_t>(RightItems.size(), 1));
    ZhanLingItem = nullptr;
    const Ref<ActivityMnager> events = ActivityMnager::Current();
    // Taken at the rebuild so that Update compares later periods with the ones these icons stand
    // for.
    shownPeriods_ = events ? std::optional(events->Periods()) : std::nullopt;
    iconEvents_ = events;
    iconsHaveEvents_ = static_cast<bool>(events);
    // The month icon points out once that the month state has ended.
    const bool monthEnded = Flag::IsSet(Flag::MonthEnd);
    if (monthEnded) Flag::Clear(Flag::MonthEnd);
    if (!RightItems.empty() && RightItems[0]->SelectObj) RightItems[0]->SelectObj->SetActive(monthEnded);

    // Every event on the schedule is kept by the event manager: without one, none is offered.
    RowList<ActivitySystemData> open = events ? Global::GetOpenActivityLists() : RowList<ActivitySystemData>{};
    // Stable, so rows with the same SortID keep the order they came in.
    std::ranges::stable_sort(open, {}, [](const auto& row) { return row->SortID; });
    const bool canUpdate = events && events->CanUpdate;
    for (const auto& row : open) {
        // LeftRight is 0 for the left column, 1 for the right and -1 for an event without an icon.
        // The update notice also needs CanUpdate.
        if (row->LeftRight == -1 || (row->ID == ActivityId::UpdateNotice && !canUpdate)) continue;
        if (row->LeftRight != 0 && row->LeftRight != 1) return Super::OpenSuperBoxMessageWindow("活动表错误");
        AddEventIcon(row->ID, row->LeftRight == 1);
    }
    LeftGrid->Reposition();
    RightGrid->Reposition();
    // Left icons come from -300 and right ones from 300, both after the grids are laid out. The
    // second argument grows with the position: 0.3 for the first icon, 0.4 for the third.
    if (isMove) {
        for (size_t i = 0; i < LeftItems.size(); ++i) {
            if (const auto mover = LeftItems[i]->GetComponent<UIMoveItem>()) mover->SetXShow(-300, 0.3f + 0.05f * i);
        }
        for (size_t i = 0; i < RightItems.size(); ++i) {
            if (const auto mover = RightItems[i]->GetComponent<UIMoveItem>()) mover->SetXShow(300, 0.3f + 0.05f * i);
        }
    }
    CheckActivityCollectMission(true);
}

void MainView::ShowCollectCount(int count, int target) {
    // A target of 0 gives an empty bar instead of a division by zero.
    CollectSlider->SetValue(target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 0);
    CollectProgressLabel->SetText(fmt::format("{}/{}", count, target));
}

void MainView::StopCollectSlider() {
    ietor.Stop();
}

// Draws the collect event or hides it. With `end` true, new pieces first fly to the icon and the
// fill starts on their arrival; with false, the fill starts at once, as it does between two
// missions.
void MainView::CheckActivityCollectMission(bool end) {
    ActivityMnager* events = ActivityMnager::Current().Get();
    // The order matters: each test makes sure of what the next one reads.
    if (!events || !events->GetActivityCollectState() || !events->activityCollectData ||
        events->activityCollectData->CurTarget == ActivityCollectData::Finished) {
        return ActivityCollectObj->SetActive(false);
    }
    const ActivityCollectData& collect = *events->activityCollectData;
    const auto mission = Global::GetActivityCollectMissionData(collect.CurMissionID);
    if (!mission) {
        Log::Error("未知ActivityCollectMissionData数据");
        return ActivityCollectObj->SetActive(false);
    }
    ActivityCollectObj->SetActive(true);
    const auto piece = Global::GetGMatchItemData(mission->Target);
    if (piece) CollectIcon->SetSpriteName(piece->Icon);
    // Set for every piece, so the offset of 16 does not stay on when the next mission has another
    // icon.
    CollectIcon->SetLocalPosition({0, piece && piece->Icon == "BmobPlane" ? 16.0f : 0.0f});
    // The reward reads as "id,count": "5,2" gives the icon of goods 5 and the label "X2". With
    // fewer than two parts, both keep what they showed.
    const std::vector<std::string> reward = Split(mission->Reward, ',');
    if (reward.size() >= 2) {
        const auto id = TryParseInt(reward[0]);
        if (const auto goods = id ? Global::GetGoodsDataVO(*id) : nullptr) {
            CollectRewardSprite->SetSpriteName(goods->Icon);
        }
        CollectRewardLabel->SetText("X" + reward[1]);
    }
    // Shows only the pieces already counted; the new ones are added by the fill.
    ShowCollectCount(collect.CollectTargetCount, mission->TargetNumber);
    if (collect.NewCollectTargetCount == 0) return CollectMask->SetActive(false);
    CollectMask->SetActive(true);
    if (!end) {
        StopCollectSlider();
        ietor = StartCoroutine(StartActivityCollectSlider());
        return;
    }
    MoveCollect->SetPosition({0, 0});
    MoveCollect->SetActive(true);
    if (piece) MoveCollectIcon->SetSpriteName(piece->Icon);
    MoveCollectLabel->SetNumber(collect.NewCollectTargetCount);
    const Vec2 start = MoveCollect->GetPosition();
    // The pieces follow a curve to the collect icon, and the bar waits for them to arrive.
    Tweens()
        .Path(MoveCollect, SampleQuadratic(start, start + Vec2(0.1f, -0.2f), CollectIcon->GetPosition(), 20), 0.8f)
        .SetEase(Ease::InSine)
        .OnComplete([this] {
            MoveCollect->SetActive(false);
            StopCollectSlider();
            // If the home was hidden during the flight, no fill starts, and the pieces stay
            // uncounted until a later check.
            if (GetNode().IsActiveInHierarchy()) ietor = StartCoroutine(StartActivityCollectSlider());
        });
}

// Moves the bar by 0.02 per step and rounds the label down: with a target of 10, a position of
// 0.34 reads "3/10". The last step may stop short of `to`, so the caller writes the real count
// afterwards.
Routine MainView::FillCollectSlider(float from, float to, int target) {
    for (float p = from; p <= to; p += 0.02f) {
        CollectSlider->SetValue(p);
        CollectProgressLabel->SetText(fmt::format("{}/{}", static_cast<int>(p * static_cast<float>(target)), target));
        co_await Wait::Seconds(0.01f);
    }
}

Routine MainView::StartActivityCollectSlider() {
    // Held across the waits below, which is why Update stops this routine when the manager
    // changes.
    ActivityMnager& events = *ActivityMnager::Current();
    if (!events.activityCollectData) co_return;
    const auto mission = events.collectMissionData;
    // A second start after the chain finished finds no mission: nothing is left to fill.
    if (!mission) co_return;
    const ActivityCollectData& collect = *events.activityCollectData;
    // With c = 3, n = 4 and t = 5 the mission finishes: the bar runs from 0.6 to 1. With n = 1 it
    // does not, and the bar runs from 0.6 to 0.8.
    const int c = collect.CollectTargetCount, n = collect.NewCollectTargetCount, t = mission->TargetNumber;
    const float from = static_cast<float>(c) / static_cast<float>(t);
    const bool finishes = c + n >= t;
    // Copied before the pieces are counted, because counting can move the chain on to its next
    // mission.
    const std::string reward = mission->Reward;
    const auto closed = [&events] {
        return !events.GetActivityCollectState() || !events.activityCollectData ||
               events.activityCollectData->CurTarget == ActivityCollectData::Finished;
    };

    if (!finishes) {
        // Pieces that do not finish the mission are counted before the fill, so a fill cut short
        // loses none of them.
        events.ToSetCollectTargetCount(n);
        if (closed()) {
            ActivityCollectObj->SetActive(false);
            co_return;
        }
        co_await FillCollectSlider(from, static_cast<float>(c + n) / static_cast<float>(t), t);
        ShowCollectCount(events.activityCollectData->CollectTargetCount, t);
        CollectMask->SetActive(false);
        co_return;
    }
    // The bar reaches the top before the mission is counted and paid; a period that ended meanwhile took the pieces
    // with it, and the home shows the new one.
    const DateTime period = collect.StartTime;
    co_await FillCollectSlider(from, 1, t);
    if (!events.activityCollectData || events.activityCollectData->StartTime != period) co_return;
    // Counts just what this mission still lacked: with 3 of 5 and 4 new pieces, that is 2.
    events.ToSetCollectTargetCount(t - c);
    // The reward of a finished mission is the player's even when it was the last of the chain.
    const std::vector<std::string> parts = Split(reward, ',');
    if (parts.size() >= 2) StorageManager::ToGetGoods(ParseInt(parts[0]), ParseInt(parts[1]), true);
    // Raised after the goods are granted, so its listeners run when the reward is already in.
    Raise(HomeEvent::CollectRewardGranted);
    if (closed()) {
        ActivityCollectObj->SetActive(false);
        co_return;
    }
    CollectProgressLabel->SetText(fmt::format("{}/{}", events.activityCollectData->CollectTargetCount, t));
    // Has to stay the last step: if new pieces remain, the call stops the routine in `ietor`,
    // which is this one, and starts another for the next mission.
    CheckActivityCollectMission(false);
}

}  // namespace Tolva
