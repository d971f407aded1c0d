// The guild windows, the team-event window, and what the home's guild tab and team-event icon ask for.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class GuildAddWindow;
class GuildChangeIconWindow;
class GuildDetailWindow;
class GuildEditorNoticeWindow;
class GuildNoticeWindow;
class GuildSetWindow;
class TuanDuiWindow;
struct GuildData;
struct TuanDuiActData;

class GuildRouter final : public Router {
public:
    using Router::Router;

    // Takes the HomeEvent ids from GuildTab to CollectGift, and TeamEvent.
    void OnHomeEvent(const DPSelectedItemEventArgs& args);

    void OpenGuildAddWindow(const GuildData& data);
    void CloseGuildAddWindow();
    void OpenGuildDetailWindow();
    void CloseGuildDetailWindow();
    void OpenGuildSetWindow();
    void CloseGuildSetWindow();
    void OpenGuildChangeIconWindow();
    // Nothing in the game opens the notice, the only way to its editor.
    void OpenGuildNoticeWindow();
    void OpenGuildEditorNoticeWindow();
    void CloseGuildEditorNoticeWindow();
    void OpenTuanDuiWindow(const TuanDuiActData& data);
    void CloseTuanDuiWindow();

    void RefreshWindows() override;

    WindowSlot<GuildAddWindow> guildAddWindow{*this};
    WindowSlot<GuildDetailWindow> guildDetailWindow{*this};
    WindowSlot<GuildSetWindow> guildSetWindow{*this};
    WindowSlot<GuildChangeIconWindow> guildChangeIconWindow{*this};
    WindowSlot<GuildNoticeWindow> guildNoticeWindow{*this};
    WindowSlot<GuildEditorNoticeWindow> guildEditorNoticeWindow{*this};
    WindowSlot<TuanDuiWindow> tuanduiwindow{*this, SceneUtils::WindowStack::Record};

private:
    void EnterGuildTab();
    void EnterTeamEvent();
    void OnTeamEvent(const DPSelectedItemEventArgs& args);
    // Back from a guild's page: to the ranking when it was opened there, else to the guild list.
    void ReturnFromGuildPage();
};

}  // namespace Tolva
