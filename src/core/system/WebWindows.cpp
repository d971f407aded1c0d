#include "core/system/WebWindows.h"

#include "core/GameLog.h"
#include "core/text/Languages.h"
#include "core/ui/EventTriggerListener.h"
#include "engine/widgets/WebView.h"

namespace Tolva {
namespace {

constexpr float HoverScale = 1.2f;

// Text ids. The windows are made with the start scene, before the texts are loaded, so they are set at each load.
constexpr int CloseLabel = 566;
constexpr int NoticeTitle = 565;

}  // namespace

TOLVA_COMPONENT(WebWindow);
TOLVA_COMPONENT(NoticeDetailWindow);

void WebPageWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn01, WindowEvent::Close);
    const Ref<EventTriggerListener> listener = EventTriggerListener::Get(CloseBtn01->GetNode());
    listener->OnEnter = [](Node& close, Vec2) { close.SetLocalScale(HoverScale); };
    listener->OnExit = [](Node& close, Vec2) { close.SetLocalScale(1); };
    // Once for the window's life: the view is shown again for every page.
    WebViewPrefab->OnAddressChanged([](const std::string& address) { GameLog::Log("网页地址：" + address); });
}

void WebPageWindow::SetUrl(int titleid, const std::string& url) {
    Global::GetLanguagesStr(CloseText.Get(), CloseLabel);
    PrepareForPage(titleid);
    WebViewPrefab->Load(url);
}

void NoticeDetailWindow::PrepareForPage(int /*titleid*/) {
    Global::GetLanguagesStr(TitleText.Get(), NoticeTitle);
}

void WebWindow::PrepareForPage(int titleid) {
    Obj->SetLocalPosition({0, 0});
    Global::GetLanguagesStr(TitleText.Get(), titleid);
}

}  // namespace Tolva
