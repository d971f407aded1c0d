/*
 * Shows the battle pass of the current month: a row for each level, a level bar that fills up step
 * by step, and the time left. The data belongs to the event manager, and the window remembers only
 * the StartTime it last drew. ShowMonth redraws everything for a month, FillRows just the rows,
 * and each entry point first compares the start times so that a tap or refresh never works on an
 * old month. A claim goes from a row through OnRow to the manager, then out as an event, and ends
 * in a redraw.
 */
#include "features/pass/ZhanLingWindow.h"

#include <algorithm>

#include "core/Global.h"
#include "core/Super.h"
#include "core/time/Dates.h"
#include "core/time/GameClock.h"
#include "core/time/TimeTexts.h"
#include "core/ui/Pictures.h"
#include "core/ui/Rows.h"
#include "data/tables/Goods.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "features/events/ActivityMnager.h"
#include "features/pass/ZhanLingItem.h"
#include "windows/dialogs/OnClickWindow.h"

namespace Tolva {
namespace {

constexpr std::string_view PictureFolder = "Language/Texture/";
constexpr float FillStep = 0.01f;  // Seconds for each point of the level bar.
constexpr float RowStep = 0.2f;    // Seconds between two rows coming in.
constexpr int ClaimedText = 6263, NotReachedText = 6264;

ActivityMnager& Events() {
    const Ref<ActivityMnager> events = ActivityMnager::Current();
    Require(events, "the battle pass needs the event manager");
    return *events;
}

}  // namespace

TOLVA_COMPONENT(ZhanLingWindow);

void ZhanLingWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, ZhanLingEvent::Close);
    RaiseOnClick(HelpBtn, ZhanLingEvent::Help);
    // Has to come before ShowMonth, which draws from the manager's pass data.
    Events().GetZhanLingState();
    Global::GetTexture2D1(zhanlingNameTexture, "gold-bg-z", PictureFolder);
    Global::GetTexture2D1(freeTexture, "blue-title-z", PictureFolder);
    Global::GetTexture2D1(vipTexture, "yellow-title-z", PictureFolder);
    ShowMonth();
    // Follows ShowMonth because the routine walks the rows that FillRows has set up there.
    if (Events().zhanLingData) StartCoroutine(ShowRowsOneByOne());
}

void ZhanLingWindow::ShowMonth() {
    ActivityMnager& events = Events();
    // The work is in the condition: each call may raise the pass by a level, and the loop ends at
    // the first that returns false. MaxLevelUps bounds it should that never happen.
    for (int i = 0; i < MaxLevelUps && events.RefreshZhanLingLevel(); ++i) {
    }
    ShowCountdown();
    FillRows();
    // The old animation must stop before the bar is set below, or two routines would write to it
    // in turn. It stops even when there is no pass to show.
    fill_.Stop();
    if (!events.zhanLingData) return;
    const ZhanLingData& pass = *events.zhanLingData;
    // Marks this month as drawn. Without it Update would keep seeing a past month and restart the
    // bar each frame.
    shownMonth_ = pass.StartTime;
    if (const auto row = events.BattlePassData.Find(pass.LastLevel)) {
        // A row's Level is the number of points needed for the next level, except in the final
        // row, where it equals the LastLevel marker and is no amount.
        if (row->Level == BattlePassData::LastLevel) {
            ShowBar(pass.Level, pass.Progress, 0);
            // Must follow ShowBar, which sets the slider to 0 when nothing is needed; the final
            // level shows a full bar.
            levelProgressSlider->SetValue(1);
        } else {
            // Start of the animation: the bar stands empty at the level after the last one shown.
            ShowBar(pass.LastLevel + 1, 0, row->Level);
        }
    }
    fill_ = StartCoroutine(FillLevels());
}

bool ZhanLingWindow::ShowsPastMonth() const {
    // False until a month has been drawn, so a window that has had no pass data yet is not taken
    // for an outdated one.
    const std::optional<ZhanLingData>& pass = Events().zhanLingData;
    return pass && shownMonth_ && pass->StartTime != *shownMonth_;
}

void ZhanLingWindow::RefreshWindow() {
    if (ShowsPastMonth()) return ShowMonth();
    FillRows();
}

void ZhanLingWindow::FillRows() {
    ActivityMnager& events = Events();
    if (!events.zhanLingData) return;
    const ZhanLingData& pass = *events.zhanLingData;
    ShowRows(lists, pass.lists.size());
    for (size_t i = 0; i < pass.lists.size(); ++i) {
        ZhanLingItem& row = *lists[i];
        const ZhanLingItemData& item = pass.lists[i];
        row.LevelLabel->SetNumber(item.ID);
        // Captures the index and looks the row up at the time of the tap.
        row.ReportTo(*this, [this, i](const DPSelectedItemEventArgs& args) { OnRow(*lists[i], args); });
        const auto level = events.BattlePassData.Find(item.ID);
        if (!level) return Log::Error("未知数据");
        row.InitData(item, *level, pass.Level);
    }
    ZhanLingGrid->Reposition();
}

void ZhanLingWindow::OnRow(const ZhanLingItem& row, const DPSelectedItemEventArgs& args) {
    // A row of the month before speaks for a reward that is gone: the tap shows the new month instead.
    if (ShowsPastMonth()) return ShowMonth();
    // Throws if the event carries any other type. The copy also keeps the tapped record unchanged
    // while RefreshWindow refills the rows.
    const auto item = std::any_cast<ZhanLingItemData>(args.obj);
    const bool first = args.As<ZhanLingItemEvent>() == ZhanLingItemEvent::First;
    const int state = first ? item.comtype : item.viptype;
    // A reward not yet reached or already claimed only explains itself.
    if (state != PassReward::Claimable) return ShowTip(row, item, first, state);
    ActivityMnager& events = Events();
    // When the manager refuses the claim, no event is raised and the rows stay as they are.
    if (!events.ToGetZhanLingItem(item.ID, first ? PassTrack::First : PassTrack::Second)) return;
    const auto level = events.BattlePassData.Find(item.ID);
    if (!level) return Log::Error("未知数据");
    Raise(ZhanLingEvent::Claimed, {.Text = first ? level->SimpleReward : level->VipReward});
    // Redraws from the manager's data, so the claimed reward changes its mark.
    RefreshWindow();
}

void ZhanLingWindow::ShowTip(const ZhanLingItem& row, const ZhanLingItemData& item, bool first, int state) {
    const NodeRef anchor = first ? NodeRef(row.LeftOnParentObj.Get()) : NodeRef(row.RightParentObj.Get());
    const int textKind = first ? OnClickKind::LeftText : OnClickKind::RightText;
    if (state == PassReward::Claimed) return Super::OpenOnClickWindow(anchor, textKind, ClaimedText, 0);
    // A state outside the known ones gets no tip.
    if (state != PassReward::NotReached) return;
    const auto level = Events().BattlePassData.Find(item.ID);
    if (!level) return Log::Error("未知数据");
    // A chest shows what it holds; anything else only says when it can be had.
    const std::vector<std::string> reward = Split(first ? level->SimpleReward : level->VipReward, ',');
    // The goods id is the first field: "120,3" gives 120. An empty or unreadable reward gives -1.
    const int goodsId = reward.empty() ? -1 : TryParseInt(reward[0]).value_or(-1);
    const auto goods = Global::GetGoodsDataVO(goodsId);
    if (goods && goods->Type == GoodsType::Bundle) {
        return Super::OpenOnClickWindow(anchor, first ? OnClickKind::LeftBundle : OnClickKind::RightBundle, goodsId, 0);
    }
    Super::OpenOnClickWindow(anchor, textKind, NotReachedText, 0);
}

void ZhanLingWindow::ShowBar(int level, int progress, int needed) {
    levelLabel->SetNumber(level);
    // 30 of 120 points gives 0.25. The test also avoids dividing by zero at the final level.
    levelProgressSlider->SetValue(needed > 0 ? static_cast<float>(progress) / static_cast<float>(needed) : 0.f);
    levelProgressLabel->SetText(std::to_string(progress) + "/" + std::to_string(needed));
}

// Replays the progress since the last showing. From level 2 to level 4 with 30 points, it fills a
// whole bar labelled 3, then one labelled 4, and last runs the bar labelled 5 up to 30.
Routine ZhanLingWindow::FillLevels() {
    ActivityMnager& events = Events();
    const int from = events.TakeLastZhanLingLevel();
    if (!events.zhanLingData) co_return;
    const ZhanLingData& pass = *events.zhanLingData;
    for (int i = from; i < pass.Level; ++i) {
        const auto row = events.BattlePassData.Find(i);
        if (!row) continue;
        // Includes both ends, so the bar is seen empty and full: 100 points take 101 steps.
        for (int p = 0; p <= row->Level; ++p) {
            ShowBar(i + 1, p, row->Level);
            co_await Wait::Seconds(FillStep);
        }
    }
    if (const auto row = events.BattlePassData.Find(pass.Level)) {
        // Only a level with another one after it has points to run through; the final one goes
        // straight to the full bar.
        if (row->Level != BattlePassData::LastLevel) {
            for (int p = 0; p <= pass.Progress; ++p) {
                ShowBar(pass.Level + 1, p, row->Level);
                co_await Wait::Seconds(FillStep);
            }
        } else {
            ShowBar(pass.Level, pass.Progress, 0);
            levelProgressSlider->SetValue(1);
        }
    }
    co_await Wait::NextFrame();
}

Routine ZhanLingWindow::ShowRowsOneByOne() {
    // Starts a row every 0.2 seconds, so the fifth begins after 0.8.
    for (size_t i = 0; i < lists.size(); ++i) {
        if (lists[i]) lists[i]->PlayCreate();
        co_await Wait::Seconds(RowStep);
    }
}

void ZhanLingWindow::ShowCountdown() {
    const TimeSpan left = Global::GetNextMonthFirstData() - Global::GetCurUTCTime();
    // Held at zero so that no negative time appears if the month turns between the two readings.
    TimeLabel->SetText(Global::GetTimeStr(std::max(left, TimeSpan{})));
}

void ZhanLingWindow::Update() {
    // Checked each frame, ahead of the once-a-second gate, so new month data is drawn without
    // waiting for the next tick.
    if (ShowsPastMonth()) ShowMonth();
    _time += Time::Delta();
    if (_time < 1.f) return;
    // Keeps the part beyond a full second, so the ticks do not drift.
    _time -= 1.f;
    ShowCountdown();
}

}  // namespace Tolva
