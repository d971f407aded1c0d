/*
 * Turns the player id into text once, at set-up; the label and the copy button share that text,
 * and Copied is raised after the clipboard has been set.
 */
#include "windows/menu/AskQuestionWindow.h"

#include "data/player/RoleData.h"
#include "engine/device/Device.h"

namespace Tolva {

TOLVA_COMPONENT(AskQuestionWindow);

void AskQuestionWindow::InitializeComponent() {
    const std::string id = std::to_string(Player().UserID);
    MainIDLabel->SetText(id);
    RaiseOnClick(CloseBtn, AskQuestionEvent::Close);
    CopyBtn->SetOnClick(WhileAlive([this, id] {
        Device::Current().SetClipboard(id);
        Raise(AskQuestionEvent::Copied);
    }));
    RaiseOnClick(CloseBtn1, AskQuestionEvent::ContactPage);
}

}  // namespace Tolva
