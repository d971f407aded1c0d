/*
 * Drives what passes with time on the game screen: one timer regenerates stamina and shows its
 * countdown, one uses up the buffs, and a third ticks every half second. Begin creates them and
 * Retire ends them. The stamina tick works from a stored time, while the buff tick counts down by
 * one each time. Both write to the player record and share the stamina display of the title bar.
 */
#include "game/controller/StaminaTimers.h"

#include <algorithm>

#include "core/GameLog.h"
#include "core/Super.h"
#include "core/time/GameClock.h"
#include "core/time/TimeTexts.h"
#include "data/storage/StorageManager.h"
#include "game/controller/BuyRouter.h"
#include "game/controller/LevelFlow.h"
#include "game/controller/PlayZone.h"
#include "game/controller/TitleBarSlot.h"
#include "game/home/GameMainUI.h"
#include "game/titlebar/BaseTitleUI.h"

namespace Tolva {
namespace {

constexpr TimeSpan OneSecond = TimeSpan::FromSeconds(1);

void Begin(std::optional<DispatcherTimer>& timer, const char* name, TimeSpan interval, std::function<void()> tick) {
    // A repeated start replaces the running timer instead of leaving two ticking.
    if (timer) timer->Dispose();
    timer.emplace(name);
    timer->Interval = interval;
    timer->Tick = std::move(tick);
    timer->Start();
}

}  // namespace

void StaminaTimers::StartLifeAndBuffTimers() {
    Begin(LifeTimer, "LifeTimer", OneSecond, WhileAlive([this] { LifeTimer_Tick(); }));
    // The interval has to stay one second, because each tick takes 1 off every BuffStamp and the
    // stamp is shown as seconds.
    Begin(BuffTimer, "BuffTimer", OneSecond, WhileAlive([this] { BuffTimer_Tick(); }));
}

void StaminaTimers::StartUITimer() {
    Begin(UITimer, "UITimer", TimeSpan::FromSeconds(0.5), WhileAlive([this] { UITimer_Tick(); }));
}

void StaminaTimers::Retire() {
    for (auto* timer : {&LifeTimer, &BuffTimer, &UITimer}) {
        if (*timer) (*timer)->Dispose();
        timer->reset();
    }
    Router::Retire();
}

void StaminaTimers::LifeTimer_Tick() {
    if (!HasPlayer()) return;
    RoleData& player = Player();
    const int R = Super::GData.LiftRecoveryTime;
    // Guards the division and the remainder below against zero.
    Require(R > 0, "LiftRecoveryTime must be positive, not {}", R);
    const DateTime now = Global::GetCurUTCTime();
    const int e = static_cast<int>((now - player.GetLastReplyTime()).TotalSeconds());
    int secondsToNext = R - e;
    // Time passed, not ticks, decides the gain. With R = 600 and e = 1500, n is 2, step lies 300
    // seconds back so that the rest still counts, and secondsToNext is 300.
    if (e >= R) {
        const int n = e / R;
        const DateTime step = now - TimeSpan::FromSeconds(e % R);
        // Stamina that goods took above the maximum stays; regeneration only stops at it.
        if (player.TiLi > player.GetTiLiMax()) {
            player.SetLastReplyTime(step);
            StorageManager::SaveRoleData(true);
        } else {
            StorageManager::SetRoleTiLi(std::min(player.TiLi + n, player.GetTiLiMax()), step);
        }
        if (Zone().gameMainUI) Zone().gameMainUI->UpdatePlayerState();
        GameLog::LogGreen(fmt::format("增加体力：{}", n));
        secondsToNext = R - e % R;
    }

    const BuffData* unlimited = player.FindBuff(BuffId::UnlimitedStamina);
    // While unlimited stamina runs, SetBuffState writes its time on the bar instead. With no
    // stamina left, the countdown takes the place of the count.
    if (const Ref<BaseTitleUI> bar = Zone().titleBar.baseTitleUI; bar && !(unlimited && unlimited->BuffStamp > 0)) {
        bar->SetTiLiTimeLabel(player.TiLi != 0 ? fmt::format("{}/{}", player.TiLi, player.GetTiLiMax())
                                               : Global::SecondToTimeSpan(secondsToNext));
    }
    if (Zone().buying.IsStaminaWindowOpen()) {
        Zone().buying.ShowStaminaCountdown(player.TiLi < player.GetTiLiMax() ? Global::SecondToTimeSpan(secondsToNext)
                                                                             : "00:00");
        Zone().RefreshPanel(false);
    }
}

void StaminaTimers::BuffTimer_Tick() {
    if (!HasPlayer() || Player().BuffsList.empty()) return;
    // Expired buffs go before the redraw. Unlimited stamina with a stamp of 1 is shown as one
    // second and cut to 0, next shown as 00:00:00 and cut to -1, and removed on the third tick.
    std::erase_if(Player().BuffsList, [](const BuffData& buff) { return buff.BuffStamp < 0; });
    SetBuffState(true);
}

void StaminaTimers::SetBuffState(bool update) {
    if (!HasPlayer()) return;
    for (BuffData& buff : Player().BuffsList) {
        if (buff.ID == BuffId::UnlimitedStamina) {
            if (const Ref<BaseTitleUI> bar = Zone().titleBar.baseTitleUI) {
                bar->SetBuffTiLiTimeLabel(buff.BuffStamp > 0 ? Global::SecondToTimeSpanHMS(buff.BuffStamp)
                                                             : "00:00:00");
            }
        } else {
            Zone().levels.ShowBoosterBuff(buff.ID, buff.BuffStamp);
        }
        // With update false the call only redraws and uses up no time.
        if (update) --buff.BuffStamp;
    }
}

}  // namespace Tolva
