/*
 * Turns a click on its one button into ReconnectEvent::Retry.
 */
#include "core/system/ReconnectWindow.h"

namespace Tolva {

TOLVA_COMPONENT(ReconnectWindow);

void ReconnectWindow::InitializeComponent() {
    RaiseOnClick(NextBtn, ReconnectEvent::Retry);
}

}  // namespace Tolva
