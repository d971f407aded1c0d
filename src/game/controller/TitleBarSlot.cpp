/*
 * Keeps at most one title bar in baseTitleUI and hands it from screen to screen. The three Open
 * methods go through Place, which either moves a bar of the wanted kind or destroys the old one
 * and builds another, bound to OnBarEvent. A null result from Place means that the bar was only
 * moved, so the Open method stops before the set-up that a new bar needs. Requests from the bar
 * come back as ids and are routed to the shop, buying, guild and profile routers.
 */
#include "game/controller/TitleBarSlot.h"

#include "core/ui/SceneUtils.h"
#include "engine/base/Faults.h"
#include "game/controller/BuyRouter.h"
#include "game/controller/GuildRouter.h"
#include "game/controller/LevelFlow.h"
#include "game/controller/PlayZone.h"
#include "game/controller/ProfileRouter.h"
#include "game/controller/ShopRouter.h"
#include "game/controller/StaminaTimers.h"
#include "game/home/GameMainUI.h"
#include "game/home/UIMoveItem.h"
#include "game/titlebar/MainTitleUI.h"
#include "game/titlebar/OtherTitleUI.h"
#include "game/titlebar/YuanZhengTitleUI.h"

namespace Tolva {

template <class Bar>
Ref<Bar> TitleBarSlot::Place(NodeRef parent) {
    if (const Ref<Bar> bar = baseTitleUI.As<Bar>()) {
        SceneUtils::AddChild(parent, bar->GetNode(), true);
        return nullptr;
    }
    CloseTitleUI();
    const Ref<Bar> bar = SceneUtils::NEW<Bar>();
    Require(bar, "{} has no template", TypeName(typeid(Bar)));
    baseTitleUI = bar;
    bar->ReportTo(*this, [this](const DPSelectedItemEventArgs& args) { OnBarEvent(args.ID); });
    // A new bar must not wait for the next tick to show its figures. The false matters: true would
    // take a second off each buff whenever a bar is made.
    Zone().timers.LifeTimer_Tick();
    Zone().timers.SetBuffState(false);
    return bar;
}

void TitleBarSlot::OpenMainTitleUI(NodeRef parent) {
    const Ref<MainTitleUI> bar = Place<MainTitleUI>(parent);
    if (!bar) return;
    if (Zone().gameMainUI) Zone().gameMainUI->maintitleui = bar;
    bar->moveUI->SetIsShow(true);
    bar->GetGoldCallBack = WhileAlive([this] { Zone().levels.OnAwardEnd(); });
    SceneUtils::AddChild(parent, bar->GetNode(), true);
}

void TitleBarSlot::OpenOtherTitleUI(OtherTitleType type, NodeRef parent) {
    // Comes before Place, which returns null for a bar that is only moved; the type would then
    // stay that of the previous screen.
    if (const Ref<OtherTitleUI> open = baseTitleUI.As<OtherTitleUI>()) open->SetType(type);
    const Ref<OtherTitleUI> bar = Place<OtherTitleUI>(parent);
    if (!bar) return;
    bar->SetType(type);
    bar->moveUI->SetIsShow(true);
    SceneUtils::AddChild(parent, bar->GetNode(), true);
}

void TitleBarSlot::OpenYZTitleUI(NodeRef parent) {
    const Ref<YuanZhengTitleUI> bar = Place<YuanZhengTitleUI>(parent);
    if (!bar) return;
    // The expedition's bar asks for nothing.
    bar->ReportTo(*this, [](const DPSelectedItemEventArgs&) {});
    bar->moveUI->SetIsShow(true);
    SceneUtils::AddChild(parent, bar->GetNode(), true);
}

void TitleBarSlot::CloseTitleUI() {
    if (baseTitleUI) baseTitleUI->DestroyNode();
    baseTitleUI = nullptr;
}

void TitleBarSlot::RefreshBar() {
    if (baseTitleUI) baseTitleUI->RefreshWindow();
}

void TitleBarSlot::RefreshGold() {
    if (baseTitleUI) baseTitleUI->RefreshGold();
}

void TitleBarSlot::OnBarEvent(int id) {
    // The same id can mean different things: Third opens the player's info from the main bar but
    // closes the shop from another.
    const bool main = baseTitleUI.As<MainTitleUI>() != nullptr;
    switch (static_cast<TitleBarEvent>(id)) {
    case TitleBarEvent::AddGold:
        if (!main) {
            Zone().guild.CloseGuildAddWindow();
            Zone().guild.CloseGuildDetailWindow();
        }
        Zone().shop.OpenShopUIWindow(false);
        break;
    case TitleBarEvent::AddStamina: Zone().buying.OpenToBuyTiLiWindow(); break;
    case TitleBarEvent::Third:
        if (main) {
            Zone().profile.OpenPlayerInfoWindow();
        } else {
            Zone().shop.CloseShopUIWindow();
        }
        break;
    }
}

}  // namespace Tolva
