// The help pages, which the system facade opens over any screen.
#include "core/Super.h"
#include "core/system/SystemWindow.h"
#include "engine/base/CallCopy.h"
#include "engine/storage/Preferences.h"
#include "windows/help/HelpUIWindow.h"

namespace Tolva::Super {
namespace {

// The one help page, shared by both ways of opening; while it is set, a further open does nothing.
Ref<HelpUIWindow> helpWindow;

void Open(int helpID, std::function<void()> onClose) {
    helpWindow = MakeSystemWindow<HelpUIWindow>(
        [onClose = std::move(onClose)](Ref<HelpUIWindow>, const DPSelectedItemEventArgs& args) {
            if (args.As<WindowEvent>() != WindowEvent::Close) return;
            // Runs before the close, with helpWindow still set, so a callback that opens another
            // help page has no effect.
            if (onClose) CallCopy(onClose);
            CloseHelpUIWinodow();
        });
    helpWindow->InitHelpWindow(helpID);
}

}  // namespace

// The page counts as seen when it is closed, not when it opens: only then is 1 stored under `str`,
// and later calls with that key return at once.
void OpenHelpUIWindow(std::string_view str, int helpID) {
    if (Preferences::GetInt(str) == 1 || helpWindow) return;
    Open(helpID, [key = std::string(str)] { Preferences::SetInt(key, 1); });
}

void OpenHelpUIWindow(int helpID, Action EndCallBack) {
    if (helpWindow) return;
    Open(helpID, std::move(EndCallBack));
}

void CloseHelpUIWinodow() {
    CloseSystemWindow(helpWindow);
}

}  // namespace Tolva::Super
