/*
 * Turns clicks into SuperBoxEvent values and shows the buttons of a layout.
 */
#include "core/system/SuperBoxMessageWindow.h"

namespace Tolva {

TOLVA_COMPONENT(SuperBoxMessageWindow);

void SuperBoxMessageWindow::InitializeComponent() {
    RaiseOnClick(CloseOneBtn, SuperBoxEvent::Cancel);
    RaiseOnClick(OkBtn, SuperBoxEvent::Ok);
}

void SuperBoxMessageWindow::InitBoxMessage(BoxLayout boxType) {
    if (boxType == BoxLayout::Cancel || boxType == BoxLayout::CancelAndOk) {
        CloseOneBtn->SetActive(true);
        OkBtn->SetActive(boxType == BoxLayout::CancelAndOk);
    }
    // Comes after the switching, so that the grid is arranged for the buttons now shown.
    btngrid->Reposition();
}

}  // namespace Tolva
