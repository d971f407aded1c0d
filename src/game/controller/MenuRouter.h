// The system menu and the windows reached from it.
#pragma once

#include <string>

#include "game/controller/WindowSlot.h"

namespace Tolva {

struct HttpResult;
class AskQuestionWindow;
class InheritanceWindow;
class StartInheritanceWindow;
class MenuDetailUIWindow;
class MenuHTextUIWindow;
class MenuUIWindow;
class MenuVoiceUIWindow;
enum class HTextType;

class MenuRouter final : public Router {
public:
    using Router::Router;

    void OpenMenuWindow();
    void OpenMenuDetailUIWindow();
    void OpenMenuDetailUIWindow(HTextType type);
    void OpenMenuVoiceUIWindow();
    void OpenAskQuestionWindow();
    // Transfer out: the password window, the request for a code, and the window that shows it.
    void OpenInheritanceWindow();
    void SendInheritanceWindow(const std::string& str);
    void OpenStartInheritanceWindow(const std::string& account, const std::string& pas);

    // The edition's help and contact pages; both values of the contact page are percent-encoded.
    static std::string HelpAddress();
    static std::string ContactAddress();

    WindowSlot<MenuUIWindow> menuUIWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<MenuDetailUIWindow> menuDetailUIWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<MenuHTextUIWindow> menuHTextUIWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<MenuVoiceUIWindow> menuVoiceUIWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<AskQuestionWindow> askQuestionWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<InheritanceWindow> inheritanceWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<StartInheritanceWindow> startInheritanceWindow{*this, SceneUtils::WindowStack::Record};

private:
    void OnMenuEvent(const DPSelectedItemEventArgs& args);
    void OnDetailEvent(const DPSelectedItemEventArgs& args);
    void OnAskQuestionEvent(const DPSelectedItemEventArgs& args);
    void OnInheritanceEvent(const DPSelectedItemEventArgs& args);
    void OnGetInheritanceFinish(const HttpResult& result);
    void LogOut();
    void DeleteAllData();
    // Every preference, the stored player record with them, goes; the game starts again from the consent.
    void WipeAndRestart();
};

}  // namespace Tolva
