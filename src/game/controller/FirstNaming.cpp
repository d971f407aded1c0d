// The first naming, once the player has registered.
#include "data/storage/StorageManager.h"
#include "game/controller/PlayZone.h"
#include "game/controller/ProfileRouter.h"
#include "windows/account/NewChangerNameWindow.h"

namespace Tolva {

// Events other than Registered are ignored. If SetRoleName refuses the name, the window stays open
// for another try. The name is read from the window, so Close has to come last.
void ProfileRouter::OpenNewChangerNameWindow() {
    newchangernamewindow.Open([this](const DPSelectedItemEventArgs& args) {
        if (args.As<NamingEvent>() != NamingEvent::Registered) return;
        if (!StorageManager::SetRoleName(newchangernamewindow->PlayerName(), true)) return;
        Zone().RefreshPanel(false);
        newchangernamewindow.Close();
    });
}

}  // namespace Tolva
