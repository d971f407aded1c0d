/*
 * Turns button presses into Cancel or Ok and shows the buttons a layout asks for. Both boxes take
 * their bindings from the base and differ only in how InitBoxMessage treats the layouts.
 */
#include "windows/dialogs/BoxMessageWindow.h"

namespace Tolva {

TOLVA_COMPONENT(BoxMessageWindow);
TOLVA_COMPONENT(BoxMessageWindow1);

void BoxMessageBase::InitializeComponent() {
    RaiseOnClick(CloseBtn, BoxEvent::Cancel);
    // The close button and the first button both report Cancel, so the owner can't tell them
    // apart.
    RaiseOnClick(CloseOneBtn, BoxEvent::Cancel);
    RaiseOnClick(CloseTwoBtn, BoxEvent::Ok);
}

void BoxMessageWindow::InitBoxMessage(BoxLayout type) {
    switch (type) {
    case BoxLayout::Cancel:
        CloseOneBtn->SetActive(true);
        CloseTwoBtn->SetActive(false);
        break;
    case BoxLayout::CancelAndOk:
        CloseOneBtn->SetActive(true);
        CloseTwoBtn->SetActive(true);
        break;
    case BoxLayout::Ok:
        CloseOneBtn->SetActive(false);
        CloseTwoBtn->SetActive(true);
        break;
    }
    // Laid out after the switching, so the grid arranges the final buttons.
    btnGrid->Reposition();
}

void BoxMessageWindow1::InitBoxMessage(BoxLayout type) {
    if (type == BoxLayout::Cancel || type == BoxLayout::CancelAndOk) {
        CloseOneBtn->SetActive(true);
        CloseTwoBtn->SetActive(type == BoxLayout::CancelAndOk);
    }
    btnGrid->Reposition();
}

}  // namespace Tolva
