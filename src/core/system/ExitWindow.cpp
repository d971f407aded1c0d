/*
 * Turns a click on either button into its ExitEvent.
 */
#include "core/system/ExitWindow.h"

namespace Tolva {

TOLVA_COMPONENT(ExitWindow);

void ExitWindow::InitializeComponent() {
    RaiseOnClick(BackBtn, ExitEvent::Back);
    RaiseOnClick(QuitBtn, ExitEvent::Quit);
}

}  // namespace Tolva
