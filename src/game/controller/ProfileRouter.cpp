/*
 * Shows the player-info window as a hub: renaming, choosing a head frame and writing a signature
 * each close it, open a window of their own, and come back to it when that window reports that it
 * is done. Opening any of these windows also hands it the back key, which destroys that window
 * directly. Changes are followed by a redraw of the title bar or the panels through the
 * controller.
 */
#include "game/controller/ProfileRouter.h"

#include "core/Super.h"
#include "core/ui/WindowStack.h"
#include "data/storage/StorageManager.h"
#include "game/controller/Prompts.h"
#include "game/controller/TitleBarSlot.h"
#include "game/home/CardPage.h"
#include "game/home/GameMainUI.h"
#include "windows/profile/ChangePlayerDetailWindow.h"
#include "windows/profile/ChangePlayerNameWindow.h"
#include "windows/profile/PlayerHeadFrameWindow.h"
#include "windows/profile/PlayerInfoWindow.h"

namespace Tolva {
namespace {

constexpr int CopiedTip = 3054, RenamedTip = 6137, SignedTip = 6138;
constexpr int UnlockTitle = 6230, UnlockClose = 7;

// The back key closes the window as its own close would, and no longer reaches the home behind it.
void CloseOnBack(UserControl& window) {
    // The callback can stay in Global after the window has gone, so it keeps a Ref and tests it
    // first.
    Global::ReturnCallBack = [window = Ref<UserControl>(window)] {
        if (window) window->DestroyNode();
    };
}

}  // namespace

void ProfileRouter::OpenPlayerInfoWindow() {
    playerInfoWindow.Open([this](const DPSelectedItemEventArgs& args) { OnInfoEvent(args); },
                          [this](PlayerInfoWindow& window) {
                              CloseOnBack(window);
                              // On the first level there is no home, and `cd` keeps the value the
                              // window came with.
                              if (Zone().gameMainUI) window.cd = Zone().gameMainUI->cardPage->cd;
                          });
}

void ProfileRouter::OnInfoEvent(const DPSelectedItemEventArgs& args) {
    switch (args.As<PlayerInfoEvent>()) {
    case PlayerInfoEvent::Close: playerInfoWindow.Close(); break;
    case PlayerInfoEvent::Rename:
        playerInfoWindow.Close();
        OpenChangeNameWindow();
        break;
    case PlayerInfoEvent::HeadIcon:
        playerInfoWindow.Close();
        OpenPlayerHeadFrameWindow();
        break;
    // The one event here that leaves the window open.
    case PlayerInfoEvent::Copied: Super::ShowTips(CopiedTip); break;
    case PlayerInfoEvent::Signature:
        playerInfoWindow.Close();
        OpenChangePlayerDetailWindow();
        break;
    }
}

void ProfileRouter::OpenChangeNameWindow() {
    changeNameWindow.Open(
        [this](const DPSelectedItemEventArgs& args) {
            if (args.As<ChangeNameEvent>() == ChangeNameEvent::Confirm) return OnRename(args);
            // Anything but a confirmation counts as giving up: the info window returns with the
            // name unchanged.
            OpenPlayerInfoWindow();
            changeNameWindow.Close();
        },
        CloseOnBack);
}

void ProfileRouter::OnRename(const DPSelectedItemEventArgs& args) {
    // A shortfall of gold has shown its tip, and the window stays for another try.
    if (!StorageManager::SetRoleName(args.Text, false)) return;
    Super::ShowTips(RenamedTip);
    // A rename can cost gold, so the title bar is redrawn along with the panels.
    Zone().RefreshPanel(true);
    changeNameWindow.Close();
    OpenPlayerInfoWindow();
}

void ProfileRouter::OpenPlayerHeadFrameWindow() {
    headFrameWindow.Open(
        [this](const DPSelectedItemEventArgs& args) {
            // A locked frame only brings up a message box, and this window stays open. args.Text
            // goes in as a string, so it is not taken for a text id.
            if (args.As<HeadFrameEvent>() == HeadFrameEvent::Locked) {
                return Zone().prompts.OpenBoxMessageWindow(
                    {.title = UnlockTitle, .des = args.Text, .type = BoxLayout::Cancel, .closeLabel = UnlockClose});
            }
            OpenPlayerInfoWindow();
            headFrameWindow.Close();
            Zone().titleBar.RefreshBar();
        },
        CloseOnBack);
}

void ProfileRouter::OpenChangePlayerDetailWindow() {
    changeDetailWindow.Open(
        [this](const DPSelectedItemEventArgs& args) {
            if (args.As<ChangeDetailEvent>() == ChangeDetailEvent::Stored) {
                Super::ShowTips(SignedTip);
                changeDetailWindow.Close();
                // The refresh comes before the info window is reopened, so it does not redraw that
                // window a second time.
                Zone().RefreshPanel(false);
            } else {
                changeDetailWindow.Close();
            }
            OpenPlayerInfoWindow();
        },
        CloseOnBack);
}

void ProfileRouter::RefreshRoleData() {
    if (playerInfoWindow.IsOpen()) playerInfoWindow->RefreshData();
}

// The name and signature windows are left out, so a refresh does not disturb text being typed in
// them.
void ProfileRouter::RefreshWindows() {
    RefreshRoleData();
    if (headFrameWindow.IsOpen()) headFrameWindow->InitWindow();
}

}  // namespace Tolva
