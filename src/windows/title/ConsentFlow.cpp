// The title screen's consent windows, which the system facade opens over it.
#include "core/Super.h"
#include "core/system/SystemWindow.h"
#include "windows/title/CheckYSWindow.h"
#include "windows/title/UserRuleWindow.h"

namespace Tolva::Super {
namespace {

// At most one window of each kind is open. A handle must test false again after its window closes,
// or that window could not be opened a second time.
Ref<CheckYSWindow> consentWindow;
Ref<UserRuleWindow> ruleWindow;

}  // namespace

// Opening a rule text leaves this window open beneath it, ticks included.
void ShowCheckYSWindow() {
    if (consentWindow) return;
    consentWindow = MakeSystemWindow<CheckYSWindow>([](Ref<CheckYSWindow>, const DPSelectedItemEventArgs& args) {
        switch (args.As<ConsentEvent>()) {
        case ConsentEvent::Close: CloseSystemWindow(consentWindow); break;
        case ConsentEvent::TermsOfUse: ShowUserRuleWindow(UserRuleWindow::TermsOfUse); break;
        case ConsentEvent::Privacy: ShowUserRuleWindow(UserRuleWindow::Privacy); break;
        }
    });
}

void ShowUserRuleWindow(int type) {
    // While one text is open, a request for the other is ignored too.
    if (ruleWindow) return;
    ruleWindow = MakeSystemWindow<UserRuleWindow>([](Ref<UserRuleWindow>, const DPSelectedItemEventArgs& args) {
        if (args.As<WindowEvent>() == WindowEvent::Close) CloseSystemWindow(ruleWindow);
    });
    ruleWindow->InitWindow(type);
}

}  // namespace Tolva::Super
