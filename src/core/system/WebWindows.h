// The two web views of the start scene: the in-game page with a title (help, contact) and the full-screen notice
// page. Super shows and hides them; their close buttons raise ID 0.
#pragma once

#include "core/ui/UserControl.h"
#include "core/ui/WebPage.h"

namespace Tolva {

class WebView;

class WebPageWindow : public UserControl, public WebPage {
public:
    // Loads the address; the view queues it until it is ready. Each address the view goes to is logged once.
    void SetUrl(int titleid, const std::string& url) override;

protected:
    virtual void PrepareForPage(int /*titleid*/) {}

    Control<Button> CloseBtn01{this, "CloseBtn01"};
    Control<Label> TitleText{this, "TitleText"};
    Control<Label> CloseText{this, "CloseText"};
    Control<WebView> WebViewPrefab{this, "WebViewPrefab"};

private:
    void InitializeComponent() override;
};

class WebWindow final : public WebPageWindow {
private:
    void PrepareForPage(int titleid) override;

    Control<Node> Obj{this, "Obj"};
};

class NoticeDetailWindow final : public WebPageWindow {
private:
    void PrepareForPage(int titleid) override;
};

}  // namespace Tolva
