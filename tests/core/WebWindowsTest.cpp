// The title's notice button shows the server's contact page in the notice view, which alone takes the pointer until
// its close button hides it again.
#include "core/Global.h"
#include "core/ui/UserControl.h"
#include "engine/base/Log.h"
#include "engine/input/WidgetInput.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WebView.h"
#include "tests/support/GameTest.h"

namespace Tolva {
namespace {

// The whole game runs here and is driven by text commands through Do, whose answer also lists the
// open windows.
class WebWindowsTest : public GameTest {
protected:
    // The view is found through the notice window at each call, so no test keeps a reference of
    // its own. The window has to exist by then.
    Ref<WebView> View() { return Global::NoticeUrlWindow->GetNode().GetComponentInChildren<WebView>(); }

    std::string PageText() {
        std::string text;
        // Labels that are hidden, or lie under a hidden node, are left out, so the result is the
        // text on show, one label to a line.
        for (const Ref<Label>& label : View()->GetNode().GetComponentsInChildren<Label>()) {
            if (label->GetNode().IsActiveInHierarchy()) text += label->GetText() + "\n";
        }
        return text;
    }
};

TEST_F(WebWindowsTest, TheNoticeViewShowsTheContactPageAndClosesByItsButton) {
    Do({"until UserLogin 10", "tap UserLogin.NoticeBtn"});
    // The tap only starts the load. Waiting for the blocks as well rules out a load that has ended
    // without any content, which would leave no text to check.
    ASSERT_TRUE(Game().RunUntil([&] { return !View()->IsLoading() && !View()->GetPage().blocks.empty(); }, 10));
    Do("wait 0.2");
    EXPECT_THAT(PageText(), testing::HasSubstr("Contact"));
    // Just the end of the address is compared, so the host may differ between setups.
    EXPECT_THAT(View()->GetUrl(), testing::EndsWith("/en/games/tal/contact"));
    EXPECT_THAT(Do("windows")["windows"].ToString(), testing::HasSubstr("NoticeDetailWindow"));
    Shot("notice-view");

    Do("tap NoticeDetailWindow.CloseBtn01");
    EXPECT_THAT(Do("windows")["windows"].ToString(), testing::Not(testing::HasSubstr("NoticeDetailWindow")));
    Do("tap UserLogin.NoticeBtn");
    EXPECT_THAT(Do("windows")["windows"].ToString(), testing::HasSubstr("NoticeDetailWindow"))
        << "the title takes taps again once the view is closed";
}

// The count is per opening: it is set to zero before each one, and each of the three must log the
// address exactly once.
TEST_F(WebWindowsTest, EachAddressIsLoggedOnceHoweverOftenTheViewIsOpened) {
    Do("until UserLogin 10");
    int logged = 0;
    const int listener =
        Log::AddListener([&](std::string_view line, LogKind) { logged += line.starts_with("网页地址："); });
    for (int opening = 1; opening <= 3; ++opening) {
        logged = 0;
        // The close is part of every round, because an open view takes the pointer and the next
        // tap on the notice button would not arrive.
        Do({"tap UserLogin.NoticeBtn", "tap NoticeDetailWindow.CloseBtn01"});
        EXPECT_EQ(logged, 1) << "opening " << opening;
    }
    // The listener refers to the local counter and must not outlive it.
    Log::RemoveListener(listener);
}

}  // namespace
}  // namespace Tolva
