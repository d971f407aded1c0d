// The customer enquiry window: shows the player id, copies it, and leads to the contact page.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

enum class AskQuestionEvent { Close = 0, Copied = 1, ContactPage = 2 };

class AskQuestionWindow final : public UserControl {
private:
    void InitializeComponent() override;

    Control<Label> MainIDLabel{this, "MainIDLabel"};
    Control<Button> CopyBtn{this, "CopyBtn"};
    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> CloseBtn1{this, "CloseBtn1"};
};

}  // namespace Tolva
