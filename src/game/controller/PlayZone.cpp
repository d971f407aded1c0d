/*
 * Brings the game screen up, leads back to its home view and takes it down again. The constructor
 * creates the routers; InitializeComponent then loads the settings, starts the guild commands
 * listening and builds the scene before the interface. Refreshes fan out from here to the routers,
 * which reach one another through this controller. Both ways out, GotoLoginScene and OnDestroy,
 * retire the routers before anything else.
 */
#include "game/controller/PlayZone.h"

#include "core/Global.h"
#include "core/Super.h"
#include "core/scene/GScene.h"
#include "core/ui/SceneUtils.h"
#include "core/ui/WindowStack.h"
#include "data/player/RoleData.h"
#include "data/settings/GameSettingData.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/http/Http.h"
#include "features/events/ActivityMnager.h"
#include "game/controller/BuyRouter.h"
#include "game/controller/CardRouter.h"
#include "game/controller/DevPanelRouter.h"
#include "game/controller/Downloads.h"
#include "game/controller/EventRouter.h"
#include "game/controller/ExpeditionRouter.h"
#include "game/controller/GameManager.h"
#include "game/controller/GuildCommands.h"
#include "game/controller/GuildRouter.h"
#include "game/controller/HomeRouter.h"
#include "game/controller/LevelFlow.h"
#include "game/controller/MailRouter.h"
#include "game/controller/MenuRouter.h"
#include "game/controller/ProfileRouter.h"
#include "game/controller/Prompts.h"
#include "game/controller/ShopRouter.h"
#include "game/controller/StaminaTimers.h"
#include "game/controller/TitleBarSlot.h"
#include "game/controller/TutorialRouter.h"
#include "game/home/GameMainUI.h"

namespace Tolva {

TOLVA_COMPONENT(PlayZone);

// The vector owns the router on the heap, so the returned reference stays good when the vector
// grows. The router is handed a controller still under construction: its constructor may keep the
// reference but must not use the other routers yet.
template <class T>
T& PlayZone::AddRouter() {
    routers_.push_back(std::make_unique<T>(*this));
    return static_cast<T&>(*routers_.back());
}

// C++ initialises these references in the order the header declares them, whatever the order here,
// and routers are redrawn and retired in that order too.
PlayZone::PlayZone()
    : titleBar(AddRouter<TitleBarSlot>()),
      prompts(AddRouter<Prompts>()),
      timers(AddRouter<StaminaTimers>()),
      home(AddRouter<HomeRouter>()),
      tutorial(AddRouter<TutorialRouter>()),
      profile(AddRouter<ProfileRouter>()),
      levels(AddRouter<LevelFlow>()),
      shop(AddRouter<ShopRouter>()),
      buying(AddRouter<BuyRouter>()),
      guild(AddRouter<GuildRouter>()),
      expedition(AddRouter<ExpeditionRouter>()),
      events(AddRouter<EventRouter>()),
      cards(AddRouter<CardRouter>()),
      menu(AddRouter<MenuRouter>()),
      mail(AddRouter<MailRouter>()),
      commands(AddRouter<GuildCommands>()),
      downloads(AddRouter<Downloads>()),
      devPanel(AddRouter<DevPanelRouter>()) {}

// Defined here because deleting through unique_ptr needs Router complete, and the header only
// declares it.
PlayZone::~PlayZone() = default;

void PlayZone::InitializeComponent() {
    // A second controller leaves a live one in service.
    if (!GlobalPlayZone) GlobalPlayZone = this;
    BasePlayZone::InitializeComponent();
    InitPlayerPrefab();
    EnterGame();
}

void PlayZone::InitPlayerPrefab() {
    Global::Data->SettingData = std::make_shared<GameSettingData>(Global::GetPlayPrefab());
    Global::ApplyGameSettingData(*Global::Data->SettingData);
}

void PlayZone::EnterGame() {
    commands.Listen();
    InitializeGameScene();
    InitializeGameInterface();
    ClearScene();
}

// True says only that a body arrived: neither its content nor the status is looked at, and the
// spinner is left to the caller.
bool PlayZone::CheckPoorNetwork(const HttpResult& response) {
    if (response.response && !response.response->body.empty()) return true;
    Super::HideNetWaiting();
    return false;
}

void PlayZone::InitializeGameInterface() {
    Root->Add(Node::Create("GameTopAnchor"));
    Super::OpenActivityMnager();
    if (ActivityMnager::Current()) {
        ActivityMnager::Current()->SendTeamClear = WhileAlive([this] { commands.NetSendActTeamPlayerClear(); });
    }
    // On the first level gameMainUI stays empty and the stamina and buff timers wait for the first
    // InitMainUI; the UI timer below starts either way.
    if (Player().CurNumber == 1) {
        home.OpenNewGameMainUI();
    } else {
        InitMainUI(GameMainType::Main);
    }
    tutorial.CreateSystemHelpPart();
    timers.StartUITimer();
}

// A first call with (CardSelect, 3) builds the home and returns early, leaving the 3 unused; the
// same call later reaches SelectCardWindow(3).
void PlayZone::InitMainUI(GameMainType CurUIType, int PrameInt) {
    if (!gameMainUI) {
        gameMainUI = SceneUtils::NEW<GameMainUI>();
        Require(gameMainUI, "GameMainUI has no template");
        gameMainUI->ReportTo(home, [this](const DPSelectedItemEventArgs& args) { home.OnHomeEvent(args); });
        titleBar.OpenMainTitleUI(gameMainUI->Upper);
        Root->Add(gameMainUI);
        Global::ReturnCallBack = [ui = gameMainUI] {
            if (ui) ui->ReturnMain();
        };
        gameMainUI->SelectMainWindow();
        gameMainUI->InitLive2D();
        timers.StartLifeAndBuffTimers();
        if (Global::gameMode != GameMode::FormalPack) devPanel.OpenGameToolWindow();
        if (Player().UserID == 0) profile.OpenNewChangerNameWindow();
        return;
    }

    shop.CloseShopUIWindow();
    gameMainUI->SetActive(true);
    gameMainUI->UpdatePlayerState();
    // Windows such as the profile ones install their own back-key action, so each return home has
    // to set this one again.
    Global::ReturnCallBack = [ui = gameMainUI] {
        if (ui) ui->ReturnMain();
    };
    switch (CurUIType) {
    case GameMainType::RankUI: downloads.CheckRankGuildMiniData(); break;
    case GameMainType::GuidUI: gameMainUI->Raise(HomeEvent::GuildTab); break;
    case GameMainType::CardSelect: gameMainUI->SelectCardWindow(PrameInt); break;
    default:
        gameMainUI->CurUIType = GameMainType::None;
        gameMainUI->SelectMainWindow();
        break;
    }
}

void PlayZone::RefreshPanel(bool titleRefresh) {
    if (titleRefresh) titleBar.RefreshBar();
    if (gameMainUI) gameMainUI->RefreshGameMainUI();
    for (const auto& router : routers_) router->RefreshWindows();
}

void PlayZone::RefreshRoleData() {
    if (gameMainUI) gameMainUI->UpdatePlayerState();
    profile.RefreshRoleData();
}

// OnDestroy can retire the routers once more after this, so every Retire has to bear being
// repeated.
void PlayZone::GotoLoginScene() {
    RetireRouters();
    Super::HideNetWaiting();
    Super::HideBoxWaiting();
    Super::CloseActivityMnager();
    if (Super::MainGameMgr) Super::MainGameMgr->DestroyNode();
    Super::MainGameMgr = nullptr;
    Super::ShowLoadingGame(Global::Stage);
}

int PlayZone::onRenderScene() {
    try {
        return scene ? scene->onRenderScene() : 0;
    } catch (const std::exception& failure) {
        // A std::exception is logged and the call yields 0, the same as with no scene; other
        // thrown types pass through.
        Log::Error(failure.what());
        return 0;
    }
}

void PlayZone::RetireRouters() {
    // Timers, the answer handler and every pending completion end here, so that nothing reaches a torn-down screen.
    for (const auto& router : routers_) router->Retire();
}

void PlayZone::OnDestroy() {
    RetireRouters();
    // A second controller beside a live one did not take the global, so its end must not clear the
    // first one's entry.
    if (GlobalPlayZone.Get() == this) GlobalPlayZone = nullptr;
}

}  // namespace Tolva
