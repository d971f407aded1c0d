#include "game/controller/EventRouter.h"

#include "core/Super.h"
#include "features/pass/ZhanLingWindow.h"
#include "game/controller/Prompts.h"
#include "game/home/GameMainUI.h"

namespace Tolva {
namespace {

constexpr int PassHelpPage = 3;
constexpr std::string_view PassHelpKey = "GetZhanLing";

}  // namespace

void EventRouter::RefreshHomeIcons() {
    if (const Ref<GameMainUI> home = Zone().gameMainUI) home->RefreshActivityObj(false);
}

void EventRouter::RefreshWindows() {
    if (zhanlingwindow.IsOpen()) zhanlingwindow->RefreshWindow();
}

void EventRouter::OpenZhanLingWindow() {
    Super::OpenHelpUIWindow(PassHelpKey, PassHelpPage);
    zhanlingwindow.Open([this](const DPSelectedItemEventArgs& args) { OnZhanLing(args); });
}

void EventRouter::CloseZhanLingWindow() {
    zhanlingwindow.Close();
}

void EventRouter::OnZhanLing(const DPSelectedItemEventArgs& args) {
    switch (args.As<ZhanLingEvent>()) {
    case ZhanLingEvent::Close:
        RefreshHomeIcons();
        CloseZhanLingWindow();
        break;
    case ZhanLingEvent::Claimed: Zone().prompts.OpenGetGood(args.Text, true, false); break;
    case ZhanLingEvent::Help: Super::OpenHelpUIWindow(PassHelpPage, {}); break;
    }
}

void EventRouter::OpenDailyMisWindow() {}
void EventRouter::CloseDailyMisWindow() {}
void EventRouter::OnDailyMis(const DPSelectedItemEventArgs&) {}
// PENDING(events): the collect and streak windows.
void EventRouter::OpenActivityCollectWinodw() {}
void EventRouter::OpenActivityContinueSuccessWindow() {}

}  // namespace Tolva
