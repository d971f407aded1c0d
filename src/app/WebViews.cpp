// Super's two web views: the in-game web page and the notice view. Both live in the start scene and are shown and
// hidden, never made or destroyed; while one shows, it alone hears the pointer.
#include "core/Global.h"
#include "core/Super.h"
#include "core/ui/UserControl.h"
#include "core/ui/WebPage.h"
#include "engine/input/WidgetInput.h"

namespace Tolva::Super {
namespace {

Ref<UserControl> webwindow;
Ref<UserControl> noticeDetailWindow;

void Open(Ref<UserControl>& slot, const Ref<UserControl>& view, int titleid, const std::string& url, Action close) {
    if (!slot) slot = view;
    Require(slot, "the start scene has no web view");
    WidgetInput::SetEnabled(false, slot);
    slot->ReportTo(slot, [close](const DPSelectedItemEventArgs& args) {
        if (args.As<WindowEvent>() == WindowEvent::Close) close();
    });
    if (auto* page = dynamic_cast<WebPage*>(slot.Get())) page->SetUrl(titleid, url);
    slot->SetActive(true);
}

void Close(Ref<UserControl>& slot) {
    if (!slot) return;
    WidgetInput::SetEnabled(true);
    slot->SetActive(false);
}

}  // namespace

void OpenWebWindow(int titleid, const std::string& url) {
    Open(webwindow, Global::WebWindow, titleid, url, CloseWebWindow);
}

void CloseWebWindow() {
    Close(webwindow);
}

void OpenNoticeDetailWindow(const std::string& url) {
    Open(noticeDetailWindow, Global::NoticeUrlWindow, 0, url, CloseNoticeDetailWindow);
}

void CloseNoticeDetailWindow() {
    Close(noticeDetailWindow);
}

}  // namespace Tolva::Super
