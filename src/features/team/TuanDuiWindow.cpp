/*
 * Shows one of two rankings at a time above the guild's progress and its milestones. InitWindow
 * keeps the event data, draws the players' tab and lets RefreshItem read the reward texts from the
 * event's parameters; the guild ranking is asked for by event and arrives later through
 * SelectGuildWindow. Claims take two steps: a button only raises a request, and GetPlayerReward or
 * GetGuildReward records the claim once it is granted. Both tabs remember the own row while
 * filling, and Update compares its height with that of the pinned copy.
 */
#include "features/team/TuanDuiWindow.h"

#include <algorithm>

#include "core/Global.h"
#include "core/ui/Pictures.h"
#include "core/ui/Rows.h"
#include "data/player/RoleData.h"
#include "data/tables/Goods.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "features/events/ActivityMnager.h"
#include "features/team/TuanDuiRows.h"
#include "windows/guild/GuildState.h"

namespace Tolva {
namespace {

constexpr std::string_view Background = "paintTuanDui";
constexpr std::string_view BackgroundFolder = "Language/Texture/";
constexpr std::string_view TabOn = "CommonAtlas/tab-on", TabOff = "CommonAtlas/tab-off";

bool Holds(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

TOLVA_COMPONENT(TuanDuiWindow);

void TuanDuiWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, TuanDuiEvent::Close);
    RaiseOnClick(HelpBtn, TuanDuiEvent::Help);
    GuildPlayeBtn->SetOnClick(WhileAlive([this] { ShowPlayerTab(); }));
    // The first tap finds no ranking and only asks for it; SelectGuildWindow then stores the
    // answer and opens the tab. Later taps show the stored ranking without asking again.
    GuildBtn->SetOnClick(WhileAlive([this] {
        if (_TuanDuiActTeamListData) return ShowGuildTab();
        Raise(TuanDuiEvent::NeedGuildRanking);
    }));
    const Ref<Button> buttons[Milestones] = {OneRewardBtn, TwoRewardBtn, ThreeRewardBtn};
    // k is captured by value and counts from 1, as the indices in GetAwardList do, while the
    // arrays count from 0.
    for (int k = 1; k <= Milestones; ++k) buttons[k - 1]->SetOnClick(WhileAlive([this, k] { OnMilestone(k); }));
    Global::GetTexture2D1(bgTexture, Background, BackgroundFolder);
    MyTuanDuiItem->SetActive(false);
    MyTuanDuiItem1->SetActive(false);
    GuildObj->SetActive(false);
    MyGuildObj->SetActive(false);
}

// The data must be stored first, since both calls below read it. RefreshItem also fills
// guildRewards_, which the guild tab needs, so this has to run before SelectGuildWindow.
void TuanDuiWindow::InitWindow(const TuanDuiActData& data) {
    _TuanDuiActData = data;
    isGuildPlayerBool = false;
    ShowPlayerTab();
    RefreshItem();
}

void TuanDuiWindow::ShowTabs(bool players) {
    GuildPlayeBtn->GetComponent<Sprite>()->SetSprite(players ? TabOn : TabOff);
    GuildBtn->GetComponent<Sprite>()->SetSprite(players ? TabOff : TabOn);
}

void TuanDuiWindow::ShowPlayerTab() {
    ShowTabs(true);
    GuildPlayerObj->SetActive(true);
    MyGuildPlayerObj->SetActive(true);
    GuildObj->SetActive(false);
    MyGuildObj->SetActive(false);
    const auto& entries = _TuanDuiActData.Lists;
    ShowRows(guildPlayerLists, entries.size());
    // Cleared before the search: when the player is not in the new list it stays null, and Update
    // then leaves the pinned copy hidden.
    ListMyTuanDuiItem = nullptr;
    // 0 stands for no player, and the test below skips it, so an entry whose userID is 0 is not
    // taken for the own row.
    const int64_t self = HasPlayer() ? Player().UserID : 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        guildPlayerLists[i]->InitData(entries[i]);
        if (self != 0 && entries[i].userID == self) {
            ListMyTuanDuiItem = guildPlayerLists[i];
            MyTuanDuiItem->InitData(entries[i]);
        }
    }
    GuildPlayerGrid->Reposition();
    isGuildPlayerBool = true;
    // The copy starts hidden and already filled; Update decides from the row positions whether it
    // shows.
    MyTuanDuiItem->SetActive(false);
}

void TuanDuiWindow::SelectGuildWindow(const TuanDuiActTeamListData& data) {
    _TuanDuiActTeamListData = data;
    ShowGuildTab();
}

void TuanDuiWindow::ShowGuildTab() {
    ShowTabs(false);
    GuildObj->SetActive(true);
    MyGuildObj->SetActive(true);
    GuildPlayerObj->SetActive(false);
    MyGuildPlayerObj->SetActive(false);
    if (!_TuanDuiActTeamListData) return;
    const auto& entries = _TuanDuiActTeamListData->Lists;
    ShowRows(guildLists, entries.size());
    ListMyTuanDuiItem1 = nullptr;
    // Places 1 to 3 read slots 0 to 2, so place 2 gets guildRewards_[1]; place 4 and beyond get an
    // empty text.
    const auto rewardOf = [this](int rank) { return rank >= 1 && rank <= Milestones ? guildRewards_[rank - 1] : ""; };
    for (size_t i = 0; i < entries.size(); ++i) {
        TuanDuiGuildItem& row = *guildLists[i];
        row.InitData(entries[i], rewardOf(entries[i].RankID));
        // A row knows only its place. The window passes the click on as its own event, with the
        // place still in IDType.
        row.ReportTo(*this, [this](const DPSelectedItemEventArgs& args) {
            Raise(TuanDuiEvent::ClaimGuildReward, {.IDType = args.IDType});
        });
        if (entries[i].GuildID == Global::CurGuildId) {
            ListMyTuanDuiItem1 = guildLists[i];
            MyTuanDuiItem1->InitData(entries[i], rewardOf(entries[i].RankID));
        }
    }
    GuildGrid->Reposition();
    isGuildBool = true;
    MyTuanDuiItem1->SetActive(false);
}

void TuanDuiWindow::Update() {
    // The pinned copy stands in for the own row while that row lies below the pinned place.
    if (isGuildPlayerBool && ListMyTuanDuiItem && GuildPlayerObj->IsActiveSelf()) {
        // With the copy at y -300 and the own row at -450 the copy shows; once the row has
        // scrolled up to -200 it hides.
        MyTuanDuiItem->SetActive(MyTuanDuiItem->GetPosition().y > ListMyTuanDuiItem->GetPosition().y);
    }
    if (isGuildBool && ListMyTuanDuiItem1 && GuildObj->IsActiveSelf()) {
        MyTuanDuiItem1->SetActive(MyTuanDuiItem1->GetPosition().y > ListMyTuanDuiItem1->GetPosition().y);
    }
}

void TuanDuiWindow::RefreshItem() {
    // A guild without an icon keeps the plain emblem.
    if (!_TuanDuiActData.GuildIcon.empty()) GuildIcon->SetSpriteName(_TuanDuiActData.GuildIcon);
    GuildLabel->SetText(_TuanDuiActData.GuildName);
    // At least 1, so that a maximum of 0 does not divide by zero. Progress 30 of 120 gives 0.25;
    // with 0 of 0 the bar stands at 0 while the text still reads "0/0".
    const int max = std::max(_TuanDuiActData.GuildMaxProgress, 1);
    ActvitySlider->SetValue(static_cast<float>(_TuanDuiActData.GuildProgress) / static_cast<float>(max));
    ActivityProgress->SetText(std::to_string(_TuanDuiActData.GuildProgress) + "/" +
                              std::to_string(_TuanDuiActData.GuildMaxProgress));
    const Ref<ActivityMnager> events = ActivityMnager::Current();
    if (!events || !events->tuanduiactivitysystemData) return;
    // Labels of the milestones | their goods | goods and count of the guild rewards of places 1 to 3.
    const auto sections = Split(events->tuanduiactivitysystemData->Params, '|');
    // All three sections are indexed below. With fewer, the labels, icons and reward texts stay as
    // they were.
    if (sections.size() < 3) return Log::Error("团队活动参数错误");
    const auto labels = Split(sections[0], ',');
    const auto goods = Split(sections[1], ',');
    const auto rewards = Split(sections[2], ',');
    const Ref<Label> labelControls[Milestones] = {OneRewardLabel, TwoRewardLabel, ThreeRewardLabel};
    const Ref<Sprite> iconControls[Milestones] = {OneRewardIcon, TwoRewardIcon, ThreeRewardIcon};
    const Ref<Node> selectControls[Milestones] = {OneRewardSelect, TwoRewardSelect, ThreeRewardSelect};
    for (int k = 0; k < Milestones; ++k) {
        if (k < std::ssize(labels)) labelControls[k]->SetText(labels[k]);
        // A missing or unreadable number becomes 0, so a short list cannot leave the goods of an
        // earlier refresh behind.
        rewardIds_[k] = k < std::ssize(goods) ? TryParseInt(goods[k]).value_or(0) : 0;
        if (const auto row = Global::GetGoodsDataVO(rewardIds_[k])) {
            Global::SetAtlas(iconControls[k], row->PreviewAtlas, row->Icon);
        }
        // The buttons carry no claimed look: a claimed one only refuses.
        selectControls[k]->SetActive(false);
        // The guild rewards come in pairs of id and count.
        const size_t pair = 2 * static_cast<size_t>(k);
        // For k = 1 the pair starts at 2 and needs entries 2 and 3: "501,2,502,1" gives "502,1"
        // for place 2. For k = 2 entry 5 is missing, so that slot keeps its text.
        if (pair + 1 < rewards.size()) guildRewards_[k] = rewards[pair] + "," + rewards[pair + 1];
    }
}

// A claimed milestone is refused here without asking the controller. Otherwise only a request goes
// out; nothing is recorded until GetPlayerReward.
void TuanDuiWindow::OnMilestone(int k) {
    if (Holds(_TuanDuiActData.GetAwardList, k)) return Log::Info("已领取");
    Raise(TuanDuiEvent::ClaimMilestone, {.IDType = k});
}

// Takes a granted milestone, counted from 1. Index 0 or one already in the list is logged and
// changes nothing, so the same grant arriving twice raises MilestoneClaimed once.
void TuanDuiWindow::GetPlayerReward(int index) {
    if (index == 0 || Holds(_TuanDuiActData.GetAwardList, index)) return Log::Error("领取失败");
    // Only the three milestones pay; any other index the controller accepts is kept as claimed all the same.
    if (index >= 1 && index <= Milestones) Raise(TuanDuiEvent::MilestoneClaimed, {.IDType = rewardIds_[index - 1]});
    _TuanDuiActData.GetAwardList.push_back(index);
    RefreshItem();
}

// The guild counterpart, kept in the ranking's own claim list, so it fails while no ranking has
// arrived. Its event carries the whole "id,count" text instead of a goods id: index 2 sends
// guildRewards_[1].
void TuanDuiWindow::GetGuildReward(int index) {
    if (!_TuanDuiActTeamListData || index == 0 || Holds(_TuanDuiActTeamListData->GetAwardList, index)) {
        return Log::Error("领取失败");
    }
    if (index >= 1 && index <= Milestones) Raise(TuanDuiEvent::GuildRewardClaimed, {.Text = guildRewards_[index - 1]});
    _TuanDuiActTeamListData->GetAwardList.push_back(index);
    RefreshItem();
}

// Returned by value, unlike PlayerClaims, because before the ranking arrives there is no list to
// refer to.
std::vector<int> TuanDuiWindow::GuildClaims() const {
    return _TuanDuiActTeamListData ? _TuanDuiActTeamListData->GetAwardList : std::vector<int>{};
}

}  // namespace Tolva
