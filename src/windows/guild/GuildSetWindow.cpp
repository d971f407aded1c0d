#include "windows/guild/GuildSetWindow.h"

#include "core/text/Languages.h"
#include "data/player/RoleData.h"
#include "engine/scene/Time.h"
#include "windows/guild/GuildInputFilter.h"
#include "windows/guild/GuildPage.h"
#include "windows/guild/GuildState.h"

namespace Tolva {
namespace {

constexpr float HoldRepeat = 0.2f;  // Seconds between the steps of a held arrow.

}  // namespace

TOLVA_COMPONENT(GuildSetWindow);

void GuildSetWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, GuildSetEvent::Close);
    RaiseOnClick(ChangeTeamBtn, GuildSetEvent::ChangeIcon);
    RaiseOnClick(GuildChangeBtn, GuildSetEvent::Rename);
    EnterBtn->SetOnClick(WhileAlive([this] {
        Raise(GuildSetEvent::Confirm, {.obj = std::vector<int>{Data.guildID, C_GuildType ? 1 : 0, C_GuildNeedLevel}});
    }));
    for (const Ref<Button> arrow : {Ref<Button>(LeftGuildTypeBtn), Ref<Button>(RightGuildTypeBtn)}) {
        arrow->SetOnClick(WhileAlive([this] {
            C_GuildType = !C_GuildType;
            ShowType();
        }));
    }
    LeftGuildNeedLevelBtn->SetOnClick(WhileAlive([this] {
        C_GuildNeedLevel = GuildNeedLevel::Tap(C_GuildNeedLevel, -GuildNeedLevel::Step, Player().CurNumber);
        ShowNeedLevel();
    }));
    RightGuildNeedLevelBtn->SetOnClick(WhileAlive([this] {
        C_GuildNeedLevel = GuildNeedLevel::Tap(C_GuildNeedLevel, GuildNeedLevel::Step, Player().CurNumber);
        ShowNeedLevel();
    }));
    LeftGuildNeedLevelBtn->SetOnPress(WhileAlive([this](bool down) { HoldArrow(down, -GuildNeedLevel::Step); }));
    RightGuildNeedLevelBtn->SetOnPress(WhileAlive([this](bool down) { HoldArrow(down, GuildNeedLevel::Step); }));
    GuildNeedLevelInput->SetOnSubmit(WhileAlive([this] { CheckInputText(); }));
    GuildNameInput->SetOnChange(
        WhileAlive([this] { GuildNameInput->SetValue(FilterGuildText(GuildNameInput->GetValue(), false)); }));
}

void GuildSetWindow::InitGuildData(const GuildData& data) {
    Data = data;
    const bool leader = Global::CurGuildJobType == GuildLeaderJob;
    for (const Ref<Button> control :
         {Ref<Button>(EnterBtn), Ref<Button>(LeftGuildTypeBtn), Ref<Button>(RightGuildTypeBtn),
          Ref<Button>(LeftGuildNeedLevelBtn), Ref<Button>(RightGuildNeedLevelBtn)}) {
        control->SetActive(leader);
    }
    GuildIcon->SetSpriteName(data.guildIcon);
    C_GuildType = data.guildType != 0;
    C_GuildNeedLevel = data.guildAddLevel;
    GuildNameInput->SetValue(data.guildName);
    ShowNeedLevel();
    ShowType();
}

void GuildSetWindow::Update() {
    const bool focused = GuildNeedLevelInput->IsFocused();
    if (levelFocused_ && !focused) CheckInputText();
    levelFocused_ = focused;
    if (!onGuildNeedLeve) return;
    timerGuildNeedLeve += Time::Delta();
    if (timerGuildNeedLeve < HoldRepeat) return;
    timerGuildNeedLeve = 0;
    C_GuildNeedLevel = GuildNeedLevel::Hold(C_GuildNeedLevel, onAddGuildNeedLeve, Player().CurNumber);
    ShowNeedLevel();
}

void GuildSetWindow::HoldArrow(bool down, int step) {
    onAddGuildNeedLeve = down ? step : 0;
    timerGuildNeedLeve = 0;
    // Letting go ends the repeat, so that a level typed afterwards stays as typed.
    onGuildNeedLeve = down;
}

void GuildSetWindow::ShowType() {
    Global::GetLanguagesStr(GuildTypeLabel, GuildTypeText(C_GuildType ? 1 : 0));
}

void GuildSetWindow::ShowNeedLevel() {
    GuildNeedLevelInput->SetValue(std::to_string(C_GuildNeedLevel));
}

void GuildSetWindow::CheckInputText() {
    C_GuildNeedLevel = GuildNeedLevel::FromText(GuildNeedLevelInput->GetValue(), Player().CurNumber);
    ShowNeedLevel();
}

}  // namespace Tolva
