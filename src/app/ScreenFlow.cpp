// Super's screen flow: start-up loading, title, post-login loading and the game screen, the way back to the start,
// and the system windows that the flow opens. Screens of later folders are made from their templates by class name,
// so that this file needs none of their headers.
#include <string_view>

#include "core/Super.h"
#include "core/resources/ResManager.h"
#include "core/scene/WorldScene.h"
#include "core/system/ExitWindow.h"
#include "core/system/SystemWindow.h"
#include "core/time/DispatcherTimer.h"
#include "core/ui/GameScreen.h"
#include "core/ui/UserControl.h"
#include "engine/Engine.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "features/events/ActivityMnager.h"
#include "net/command/NetWorkHttp.h"
#include "net/download/CheckVersion.h"
#include "net/loading/LoadingGame.h"
#include "net/loading/LoadingMap.h"

namespace Tolva::Super {
namespace {

using Handler = std::function<void(Ref<UserControl> sender, const DPSelectedItemEventArgs&)>;

// The title window sends these numbers as its event arguments, so they must stay in step with what
// it sends.
enum class TitleEvent { Consent = 0, Contact = 1, Transfer = 2, ContactPage = 3 };

constexpr std::string_view DeletedAccountKey = "HasDelAccount";

// The game server also serves the edition's web pages.
std::string WebPageAddress(std::string_view page) {
    // The page "contact" becomes /en/games/tal/contact in English and /games/tal/contact
    // otherwise. SelectEndpoints stores GateUrl without its final slash, hence the slash that
    // leads each path.
    return fmt::format("{}{}/games/tal/{}", Global::GateUrl, Global::appLanguages == AppLanguages::EN ? "/en" : "",
                       page);
}

// Text ids of the title's contact box and of the notice that the account was deleted.
constexpr int ContactTitle = 6041;
constexpr int ContactBody = 6042;
constexpr int ContactClose = 6119;
constexpr int ContactOk = 6047;
constexpr int DeletedTitle = 6377;
constexpr int DeletedBody = 6378;
constexpr int DeletedClose = 6379;

// A filled slot means that the window is open. ShowReconnect uses that to refuse a second window,
// and ShowExitWindow to close the one on show.
Ref<UserControl> exitWindow;
Ref<UserControl> reconnectWindow;
Ref<CheckVersion> checkVersion;

// Makes the window of that class from its template, binds its handler and attaches it under `root`.
Ref<UserControl> MakeWindow(std::string_view className, Handler handler, Ref<Canvas> root = Global::Stage) {
    const Ref<Node> node = SceneUtils::CreateWindowNode(std::string(className), SceneUtils::WindowStack::Skip);
    Require(node, "Prefabs/UI/{} is missing", className);
    const Ref<UserControl> window = node->GetComponent<UserControl>();
    Require(window, "Prefabs/UI/{} has no window component", className);
    // Bound before the window joins the root, so that an event raised while it is being attached
    // already finds its handler. The handler gets the window made here in place of the event's own
    // sender, and may be empty, as for the game screen.
    window->DPSelectedItem = [window, handler](Ref<Object>, const DPSelectedItemEventArgs& args) {
        if (handler) handler(window, args);
    };
    root->Children().Add(window);
    return window;
}

template <class Window>
void DestroyIfPresent(Ref<Window>& slot) {
    CloseSystemWindow(slot);
}

void ShowDeletedAccountNotice() {
    // The flag is reset only when the player closes the box. If the game ends before that, the
    // notice comes back with the next title screen.
    if (Preferences::GetInt(DeletedAccountKey) != 1) return;
    OpenSuperBoxMessageWindow(DeletedTitle, DeletedBody, BoxLayout::Cancel, DeletedClose,
                              [] {
                                  Preferences::SetInt(DeletedAccountKey, 0);
                                  CloseSuperBoxMessageWindow();
                              },
                              NoText, {});
}

void OnTitleEvent(const DPSelectedItemEventArgs& args) {
    switch (args.As<TitleEvent>()) {
    case TitleEvent::Consent: ShowCheckYSWindow(); break;
    case TitleEvent::Contact:
        // Both buttons only close the box.
        OpenSuperBoxMessageWindow(ContactTitle, ContactBody, BoxLayout::CancelAndOk, ContactClose,
                                  CloseSuperBoxMessageWindow, ContactOk, CloseSuperBoxMessageWindow);
        break;
    case TitleEvent::Transfer: OpenloginInheritanceWindow(); break;
    case TitleEvent::ContactPage: OpenNoticeDetailWindow(WebPageAddress("contact")); break;
    }
}

void ClearGameScene() {
    if (auto* screen = dynamic_cast<GameScreen*>(MainGameMgr.Get())) screen->ClearScene();
}

// Runs on whatever event the reconnect window sends. The screens close before the resource manager
// is cleared, so that none of them is still open on top of emptied resources. The time scale is
// global and would otherwise carry over from the abandoned game into the new start.
void Restart() {
    if (Global::MatchGame) Global::MatchGame->Destroy();
    CloseScreens();
    Time::SetScale(1);
    if (Global::GameResManager) Global::GameResManager->ClearAll();
    DestroyIfPresent(reconnectWindow);
    ShowLoadingGame(Global::Stage);
}

}  // namespace

void ShowLoadingGame(Ref<Canvas> root) {
    // The loading window's first event counts as its end, whatever the arguments say: the window
    // goes and the title opens on the same root.
    loadingGame = MakeSystemWindow<LoadingGame>(
        [root](Ref<LoadingGame> sender, const DPSelectedItemEventArgs&) {
            sender->DestroyNode();
            ShowUserLogin(root);
        },
        root);
    Global::CanUseLogin = true;
}

void ShowUserLogin(Ref<Canvas> root) {
    // A title still open from an earlier call is replaced, so there are never two.
    DestroyIfPresent(userLogin);
    userLogin = MakeWindow("UserLogin", [](Ref<UserControl>, const auto& args) { OnTitleEvent(args); }, root);
    ShowDeletedAccountNotice();
}

void LoadMap() {
    DestroyIfPresent(userLogin);
    ShowLoadingMap(Global::Stage);
    // ShowReconnect sets this back to false when the connection is lost.
    Global::Data->PlayGame = true;
}

void ShowLoadingMap(Ref<Canvas> root) {
    // A repeated call leaves the running load alone, where ShowUserLogin and ShowGameManager would
    // replace their window.
    if (loadingMap) return;
    loadingMap = MakeSystemWindow<LoadingMap>(
        [root](Ref<LoadingMap> sender, const DPSelectedItemEventArgs&) {
            Global::HideMap();
            sender->DestroyNode();
            ShowGameManager(root);
        },
        root);
}

void ShowGameManager(Ref<Canvas> root) {
    DestroyIfPresent(MainGameMgr);
    // No handler is bound, as the flow waits for nothing from this screen. Once the slot is
    // filled, MainGame::RenderGame steps the screen in each frame that gets that far with input
    // enabled.
    MainGameMgr = MakeWindow("GameManager", {}, root);
}

// The exit, reconnect, activity and version windows are not closed here; Restart removes the
// reconnect window itself.
void CloseScreens() {
    DestroyIfPresent(userLogin);
    DestroyIfPresent(loadingGame);
    DestroyIfPresent(loadingMap);
    DestroyIfPresent(MainGameMgr);
}

// The steps above the check for an open window run on every call, so a second loss of connection
// still stops timers started since the first. The game screen is only emptied here; it stays open
// behind the window until Restart closes it.
void ShowReconnect(Ref<Canvas> root) {
    HideNetWaiting();
    Global::Data->PlayGame = false;
    DispatcherTimerDriver::ClearAll();
    DestroyIfPresent(loadingGame);
    if (reconnectWindow) return;
    if (MainGameMgr) ClearGameScene();
    reconnectWindow = MakeWindow("ReconnectWindow", [](Ref<UserControl>, const auto&) { Restart(); }, root);
}

void ShowExitWindow(Ref<Canvas> root) {
    // Calling this again while the window is open closes it, so one key or button can serve as a
    // toggle.
    if (exitWindow) return DestroyIfPresent(exitWindow);
    exitWindow = MakeWindow(
        "ExitWindow",
        [](Ref<UserControl>, const DPSelectedItemEventArgs& args) {
            // Any other answer than Quit just closes the window, and the game goes on.
            if (args.As<ExitEvent>() == ExitEvent::Quit) return Engine::RequestQuit();
            DestroyIfPresent(exitWindow);
        },
        root);
}

void OpenActivityMnager() {
    if (ActivityManager) return;
    // No root is given, so the window goes on Global::Stage as it is at the time of the call.
    // Events other than Close leave it open.
    ActivityManager = MakeWindow("ActivityMnager", [](Ref<UserControl>, const DPSelectedItemEventArgs& args) {
                          if (args.As<WindowEvent>() == WindowEvent::Close) CloseActivityMnager();
                      }).As<ActivityMnager>();
}

void CloseActivityMnager() {
    DestroyIfPresent(ActivityManager);
}

void ShowCheckVersion(Ref<Canvas> root) {
    DestroyIfPresent(checkVersion);
    checkVersion = MakeSystemWindow<CheckVersion>(
        [](Ref<CheckVersion> sender, const DPSelectedItemEventArgs&) {
            sender->DestroyNode();
            // The start goes on Global::Stage, even if the version window was shown on another
            // root.
            ShowLoadingGame(Global::Stage);
            NetWorkHttp::Instance();
        },
        root);
}

}  // namespace Tolva::Super
