#include "windows/guild/GuildSendTiLiControl.h"

#include <fmt/format.h>

#include "core/time/GameClock.h"
#include "engine/scene/Time.h"
#include "windows/guild/GuildState.h"

namespace Tolva {

TOLVA_COMPONENT(GuildSendTiLiControl);

void GuildSendTiLiControl::Start() {
    RefreshWindow();
}

void GuildSendTiLiControl::Update() {
    _time += Time::Delta();
    if (_time < 1) return;
    _time -= 1;
    RefreshWindow();
}

void GuildSendTiLiControl::RefreshWindow() {
    // The end is the server's universal time; the game clock runs in the edition's zone.
    const DateTime end = Global::GetCurUTCTime(Global::CurGuildEndTiLiTime);
    const DateTime now = Global::GetCurUTCTime();
    const TimeSpan remaining = end - now;
    SendLuckLabel->SetText(fmt::format("{}H{}M", remaining.Hours(), remaining.Minutes()));
    const bool mayAsk = now > end;
    SendObj->SetActive(mayAsk);
    SendLuckObj->SetActive(!mayAsk);
}

}  // namespace Tolva
