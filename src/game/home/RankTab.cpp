/*
 * Fills the two ranking lists and places the guild popup. A refresh copies the records into a
 * member, fills up the row pool, hands pool and data to the scroll view, and slides the first rows
 * in under a short wait. From then on the view asks for a row's data through its Refill event. A
 * tap on a guild row opens the popup at the pointer, and the popup's button raises ViewGuild for
 * the guild stored at that tap. Each refresh turns the other list off.
 */
#include "game/home/RankTab.h"

#include <algorithm>

#include "core/Global.h"
#include "core/Super.h"
#include "core/system/NetWaiting.h"
#include "core/widgets/LoopScrollView.h"
#include "core/widgets/SlideItems.h"
#include "data/player/RoleData.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/WidgetBounds.h"
#include "game/home/GameMainUI.h"
#include "windows/guild/GuildListRows.h"

namespace Tolva {
namespace {

// The waits are no shorter than the slides. The last of five player rows takes 0.3 + 0.05 × 4 =
// 0.5 s and the own row 0.55 s, under a wait of 0.55 s; the last of six guild rows takes 0.55 s
// under a wait of 0.6 s.
constexpr int SlideFrom = 1000;
constexpr float OwnRowSlide = 0.55f;
constexpr size_t PlayerSlides = 5, GuildSlides = 6;
constexpr float PlayerBlock = 0.55f, GuildBlock = 0.6f;

// Brings the pool to its full size and gives each row the owner's handler and its first item.
template <class Row, class Item>
void FillPool(Controls<Row>& pool, const std::vector<Item>& list, Ref<Object> owner,
              std::function<void(const DPSelectedItemEventArgs&)> handler) {
    while (pool.size() < RankTab::PoolRows) pool.push_back(Clone(pool.front()));
    // Rows beyond the list's length get no new data. Each row is switched off here, and the first
    // ones come back on through SetXShow.
    for (size_t i = 0; i < pool.size(); ++i) {
        pool[i]->ReportTo(owner, handler);
        if (i < list.size()) pool[i]->SetData(static_cast<int>(i), list[i]);
        pool[i]->SetActive(false);
    }
}

// The handler keeps a reference to the list, not a copy, so the list must outlive the view's
// events; the callers pass RankTab's own vectors. The slides index the pool directly, which holds
// because FillPool has made at least eight rows and at most six slide.
template <class Row, class Item>
void BindList(LoopScrollView& view, Controls<Row>& pool, const std::vector<Item>& list, Ref<Object> owner, Grid& grid,
              size_t slides) {
    view.ReportTo(owner, [&view, &list](const DPSelectedItemEventArgs& args) {
        if (args.As<LoopListEvent>() != LoopListEvent::Refill) return;
        const auto& rows = view.GetItemLists();
        // In a Refill event IDType is the row in the pool and GoodsID the index in the list. A
        // place past the end of either is skipped.
        if (args.IDType < std::ssize(rows) && args.GoodsID < std::ssize(list)) {
            rows[args.IDType]->SetData(args.GoodsID, list[args.GoodsID]);
        }
    });
    view.InitLoopScrollViewItem(pool);
    view.SetDataCount(static_cast<int>(list.size()));
    grid.Reposition();
    for (size_t i = 0; i < std::min(list.size(), slides); ++i) {
        if (const auto slide = pool[i]->template GetComponent<UIMoveItem>()) {
            slide->SetXShow(SlideFrom, 0.3f + 0.05f * static_cast<float>(i));
        }
    }
}

void BlockInput(float seconds) {
    if (Super::NetWaiting) Super::NetWaiting->ShowBoxWaiting(seconds);
}

}  // namespace

TOLVA_COMPONENT(RankTab);

void RankTab::Awake() {
    RaiseOnClick(RankPlayerBtn, HomeEvent::PlayerRanking);
    RaiseOnClick(RankGuildBtn, HomeEvent::GuildRanking);
    OnClickSelectGuildCloseBtbn->SetOnClick(WhileAlive([this] { OnClickRankGuildPrefab->SetActive(false); }));
    // The guild is read at the tap, so this one handler serves whichever guild the popup was last
    // opened for.
    OnClickSelectGuildBtbn->SetOnClick(WhileAlive([this] {
        OnClickRankGuildPrefab->SetActive(false);
        Raise(HomeEvent::ViewGuild, {.IDType = popupGuildId_});
    }));
    OnClickRankGuildPrefab->SetActive(false);
}

void RankTab::OnDisable() {
    // Every change of view closes the popup.
    OnClickRankGuildPrefab->SetActive(false);
}

void RankTab::EnterView() {
    Home().ShowView(HomeView::Ranking);
    Home().EnterState(GameMainType::RankUI);
    OnClickRankGuildPrefab->SetActive(false);
}

void RankTab::ShowRank() {
    EnterView();
    Raise(HomeEvent::RankingShown);
}

// RefreshRankPlayerList does not switch the view, so this does it first; RefreshRankGuildList
// enters the view itself.
void RankTab::SelectRankWindow(const std::vector<RankPlayerMiniData>& list) {
    EnterView();
    RefreshRankPlayerList(list);
    Raise(HomeEvent::RankingShown);
}

// The list's own flag can stay set while the whole tab is hidden, so the tab's state must be asked
// too.
bool RankTab::IsPlayerListShown() const {
    return IsActiveAndEnabled() && RankPlayerListObj->IsActiveSelf();
}

bool RankTab::IsGuildListShown() const {
    return IsActiveAndEnabled() && RankGuildsListObj->IsActiveSelf();
}

void RankTab::RefreshRankPlayerList(const std::vector<RankPlayerMiniData>& list) {
    RankPlayerListObj->SetActive(true);
    RankPlayerBtnObj->SetActive(true);
    RankGuildsListObj->SetActive(false);
    RankGuildBtnObj->SetActive(false);
    listRankPlayerMiniData = list;

    const RoleData& player = Player();
    const auto own = std::ranges::find(listRankPlayerMiniData, player.UserID, &RankPlayerMiniData::userID);
    // A player outside the list gets a row built from their own record, placed one past the last
    // ranked place.
    const RankPlayerMiniData mine = own != listRankPlayerMiniData.end()
                                        ? *own
                                        : RankPlayerMiniData{.userID = player.UserID,
                                                             .RankID = LastRankedPlace + 1,
                                                             .level = player.CurNumber,
                                                             .name = player.RoleName,
                                                             .detail = player.RoleSignature,
                                                             .cardID = player.CurPlayerHeadIcon,
                                                             .headFrameID = 0};
    MyRankPlayerMiniPrefab->SetData(0, mine);
    MyRankSlide->SetXShow(SlideFrom, OwnRowSlide);

    FillPool(listRankPlayerMiniPrefab, listRankPlayerMiniData, Ref<Object>(this),
             [](const DPSelectedItemEventArgs& args) { Log::Error("点击了：" + std::to_string(args.IDType)); });
    BindList(*RankPlayerLoopScrollView, listRankPlayerMiniPrefab, listRankPlayerMiniData, Ref<Object>(this),
             *listRankPlayerGrid, PlayerSlides);
    BlockInput(PlayerBlock);
}

void RankTab::RefreshRankGuildList(const std::vector<RankGuildMiniData>& list) {
    EnterView();
    RankGuildsListObj->SetActive(true);
    RankGuildBtnObj->SetActive(true);
    RankPlayerListObj->SetActive(false);
    RankPlayerBtnObj->SetActive(false);
    listRankGuildrMiniData = list;
    FillPool(listRankGuildMiniPrefab, listRankGuildrMiniData, Ref<Object>(this),
             [this](const DPSelectedItemEventArgs& args) { SetOnClickRankGuildPrefab(args.IDType); });
    BindList(*RankGuildLoopScrollView, listRankGuildMiniPrefab, listRankGuildrMiniData, Ref<Object>(this),
             *listRankGuildGrid, GuildSlides);
    BlockInput(GuildBlock);
}

void RankTab::SetOnClickRankGuildPrefab(int guildId) {
    popupGuildId_ = guildId;
    OnClickRankGuildPrefab->SetActive(true);
    // Without a camera the popup still opens for the right guild, at the position it already had.
    if (!Global::UICamera) return;
    const Camera& camera = *Global::UICamera;
    const Node& parent = *OnClickRankGuildPrefab->GetParent();
    const auto toParent = [&](Vec2 screen) { return parent.InverseTransformPoint(camera.ScreenToWorldPoint(screen)); };
    Vec2 at = toParent(Input::GetPointerPosition());

    // At the finger, but wholly over the guild list, which lies on the screen and above the tab bar: a row tapped
    // near an edge brings the popup in, rather than cutting off its buttons.
    const Vec2 screenCorner = toParent({0, 0}), farCorner = toParent(Screen::Size());
    Rect area{glm::min(screenCorner, farCorner), glm::max(screenCorner, farCorner)};
    if (const auto list = WidgetBounds(RankGuildLoopScrollView->GetNode())) {
        const Affine listToParent =
            parent.GetWorldTransform().Inverse() * RankGuildLoopScrollView->GetNode().GetWorldTransform();
        area = area.Intersection(listToParent.Bounds(*list));
    }
    if (const auto popup = WidgetBounds(*OnClickRankGuildPrefab)) {
        // How far the popup reaches from its own origin gives the range for that origin. With an
        // area from 0 to 700 and a popup reaching 150 to each side, low is 150 and high 550, so a
        // tap at 680 puts it at 550.
        const Rect reach = OnClickRankGuildPrefab->GetLocalTransform().Bounds(*popup);
        const Vec2 low = area.min - (reach.min - OnClickRankGuildPrefab->GetLocalPosition());
        const Vec2 high = area.max - (reach.max - OnClickRankGuildPrefab->GetLocalPosition());
        // When the popup is larger than the area, high falls below low; the inner max then pins it
        // to the low edge and keeps the clamp's bounds in order.
        at = glm::clamp(at, low, glm::max(low, high));
    }
    OnClickRankGuildPrefab->SetLocalPosition(at);
}

}  // namespace Tolva
