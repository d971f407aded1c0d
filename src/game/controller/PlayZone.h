// The controller of the game screen, from login to logout. Its routers host the windows and do the work.
#pragma once

#include <memory>
#include <vector>

#include "game/controller/BasePlayZone.h"
#include "game/home/GameMainType.h"

namespace Tolva {

struct HttpResult;
class BuyRouter;
class CardRouter;
class DevPanelRouter;
class Downloads;
class EventRouter;
class ExpeditionRouter;
class GameMainUI;
class GuildCommands;
class GuildRouter;
class HomeRouter;
class LevelFlow;
class MailRouter;
class MenuRouter;
class ProfileRouter;
class Prompts;
class Router;
class ShopRouter;
class StaminaTimers;
class TitleBarSlot;
class TutorialRouter;

class PlayZone final : public BasePlayZone {
    template <class T>
    T& AddRouter();

    // Before the references below, which point into it. Windows are redrawn in this order.
    std::vector<std::unique_ptr<Router>> routers_;

public:
    static inline Ref<PlayZone> GlobalPlayZone;

    PlayZone();
    ~PlayZone() override;

    // The way back to the home screen from anywhere. The first call builds it, on the main view whatever is asked.
    void InitMainUI(GameMainType CurUIType, int PrameInt = 0);
    // Redraws the open windows after a change of gold, stamina or goods.
    void RefreshPanel(bool titleRefresh);
    // Redraws after a change of the profile.
    void RefreshRoleData();
    // Tears the game screen down and starts again from the loading screen.
    void GotoLoginScene();
    int onRenderScene();
    // Whether an answer came with a body; without one the spinner goes.
    static bool CheckPoorNetwork(const HttpResult& response);

    // Empty while the player is on the first level.
    Ref<GameMainUI> gameMainUI;

    TitleBarSlot& titleBar;
    Prompts& prompts;
    StaminaTimers& timers;
    HomeRouter& home;
    TutorialRouter& tutorial;
    ProfileRouter& profile;
    LevelFlow& levels;
    ShopRouter& shop;
    BuyRouter& buying;
    GuildRouter& guild;
    ExpeditionRouter& expedition;
    EventRouter& events;
    CardRouter& cards;
    MenuRouter& menu;
    MailRouter& mail;
    GuildCommands& commands;
    Downloads& downloads;
    DevPanelRouter& devPanel;

private:
    void InitializeComponent() override;
    void OnDestroy() override;
    void InitPlayerPrefab();
    void EnterGame();
    void InitializeGameInterface();
    void RetireRouters();
};

}  // namespace Tolva
