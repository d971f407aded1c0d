// Opens and closes the windows that exist outside the game screen, and leads from start-up to the home screen.
// Only declarations stand here, so that any folder may call them; each body is beside its windows or in app/.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/ui/BoxLayout.h"
#include "engine/scene/NodeRef.h"

namespace Tolva {

class ActivityMnager;
class Canvas;
class LoadingGame;
class LoadingMap;
class NetWaiting;
class UserControl;

struct SuperData {
    static constexpr int DefaultStoryCameraSize = 5;

    int LiftMax = 0;           // The stamina maximum of a new player.
    int LiftRecoveryTime = 0;  // Seconds for each point of stamina.
};

namespace Super {

using Action = std::function<void()>;

inline SuperData GData;
// The screens that later folders build are held as windows; As<GameManager>() and the like reach their own classes.
inline Ref<UserControl> MainGameMgr;
inline Ref<ActivityMnager> ActivityManager;
inline Ref<Tolva::NetWaiting> NetWaiting;
inline Ref<LoadingGame> loadingGame;
inline Ref<UserControl> userLogin;
inline Ref<LoadingMap> loadingMap;

// The screen flow: start-up loading, title, post-login loading, game. `root` is always Global::Stage.
void ShowCheckVersion(Ref<Canvas> root);
void ShowLoadingGame(Ref<Canvas> root);
void ShowUserLogin(Ref<Canvas> root);
void LoadMap();
void ShowLoadingMap(Ref<Canvas> root);
void ShowGameManager(Ref<Canvas> root);
// Hides and destroys whichever of title, loading screens and game screen is up.
void CloseScreens();
void ShowReconnect(Ref<Canvas> root);
// Opens the quit question, or closes it when it is open.
void ShowExitWindow(Ref<Canvas> root);
void OpenActivityMnager();
void CloseActivityMnager();

// The spinner, and the invisible input blocker.
void ShowNetWaiting();
void HideNetWaiting();
void ShowBoxWaiting();
void HideBoxWaiting();

void ShowTips(int id);
void ShowTips(std::string_view desc);

// Re-labels a box that is open. Cancel closes the box only when there is an end action; OK never closes it.
void OpenSuperBoxMessageWindow(int title, int mainLabel, BoxLayout boxType, int closeLabel, Action EndCallBack,
                               int okLabel, Action OkCallBack);
void OpenSuperBoxMessageWindow(std::string_view title, std::string_view mainLabel, BoxLayout boxType,
                               std::string_view closeLabel, Action EndCallBack, std::string_view okLabel,
                               Action OkCallBack);
// The configuration-error box, which cannot be dismissed.
void OpenSuperBoxMessageWindow(std::string_view str);
void CloseSuperBoxMessageWindow();

void ShowCheckYSWindow();
void ShowUserRuleWindow(int type);
void OpenloginInheritanceWindow();
void CloseLoginInheritanceWindow();
void OpenGetInheritanceDataWindow(const std::string& name, int level);
void CloseGetInheritanceDataWindow();
void SendGetInheritanceDataWindow(const std::string& account, const std::string& pas);
void SendLoginInheritanceWindow();

void OpenWebWindow(int titleid, const std::string& url);
void CloseWebWindow();
void OpenNoticeDetailWindow(const std::string& url);
void CloseNoticeDetailWindow();

void OpenOnClickWindow(NodeRef parent, int type, int id, int count);
void OpenGetGoodTipsWindow(int index, int goodid, int count);
// Offers the pages once for each preference key.
void OpenHelpUIWindow(std::string_view str, int helpID);
void OpenHelpUIWindow(int helpID, Action EndCallBack);
void CloseHelpUIWinodow();

void SendAttributionEvents(const std::string& name, const std::map<std::string, std::string>& values = {});

}  // namespace Super
}  // namespace Tolva
