// The system menu and the windows reached from it.
#pragma once

#include <string>

#include "game/controller/WindowSlot.h"

namespace Tolva {

class AskQuestionWindow;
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

    // The edition's help and contact pages; both values of the contact page are percent-encoded.
    static std::string HelpAddress();
    static std::string ContactAddress();

    WindowSlot<MenuUIWindow> menuUIWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<MenuDetailUIWindow> menuDetailUIWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<MenuHTextUIWindow> menuHTextUIWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<MenuVoiceUIWindow> menuVoiceUIWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<AskQuestionWindow> askQuestionWindow{*this, SceneUtils::WindowStack::Record};

private:
    void OnMenuEvent(const DPSelectedItemEventArgs& args);
    void OnDetailEvent(const DPSelectedItemEventArgs& args);
    void OnAskQuestionEvent(const DPSelectedItemEventArgs& args);
    void LogOut();
    void DeleteAllData();
    // Every preference, the stored player record with them, goes; the game starts again from the consent.
    void WipeAndRestart();
};

}  // namespace Tolva
