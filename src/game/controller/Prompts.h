// The message box and the reward popups, which every other router opens.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "core/ui/BoxLayout.h"
#include "game/controller/WindowSlot.h"

namespace Tolva {

class BoxMessageWindow;
class BoxMessageWindow1;
class GetGoodsWindow;
class ToGetCardWindow;
class ToGetTiLiWindow;

// What a message box says and does:  {.title = LeaveTitle, .des = LeaveText, .closeLabel = StayLabel, ...}
struct BoxMessage {
    // A text id, or the text itself.
    using Text = std::variant<int, std::string>;

    Text title = NoText;
    Text des = NoText;
    BoxLayout type = BoxLayout::CancelAndOk;
    Text closeLabel = NoText;
    std::function<void()> CloseAction;  // Runs before the box closes.
    Text okLabel = NoText;
    std::function<void()> okAction;  // The box stays open unless this closes it.
    // Turns the body into what is shown, to fill in "XXX".
    std::function<std::string(const std::string& text)> desAct;
};

class Prompts final : public Router {
public:
    using Router::Router;

    // An open box takes the new texts and actions.
    void OpenBoxMessageWindow(BoxMessage message);
    void CloseBoxMessageWindow();
    // The open message box, or empty.
    Ref<UserControl> MessageBox() const;
    void OpenBoxMessageWindow1(BoxMessage message);
    void CloseBoxMessageWindow1();

    // `isSave` grants the goods; `isShow` marks a preview. Bundles in the reward text are opened up first.
    void OpenGetGood(std::string_view Reward, bool isSave, bool isShow);
    // The contents of a bundle.
    void OpenGetGood(int goodid, bool isSave);
    void OpenGetGood(int goodid, int count, bool isSave);
    void OpenGetGoodsWindow(std::string_view Reward, bool isSave, bool isShow);

    void OpenToGetCardWindow(std::string_view Reward, bool isSave);
    void OpenToGetTiLiWindow(int add);

private:
    template <class Box>
    void ShowBox(WindowSlot<Box>& slot, BoxMessage message);
    void OnGoodsTaken(int gold);

    WindowSlot<BoxMessageWindow> boxMessageWindow{*this};
    WindowSlot<BoxMessageWindow1> boxMessageWindow1{*this};
    WindowSlot<GetGoodsWindow> getGoodsWindow{*this};
    WindowSlot<ToGetCardWindow> toGetCardWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<ToGetTiLiWindow> toGetTiLiWindow{*this, SceneUtils::WindowStack::Record};
};

}  // namespace Tolva
