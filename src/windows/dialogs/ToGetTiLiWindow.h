// The popup of stamina received.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

class ToGetTiLiWindow final : public UserControl {
public:
    // Writes the amount both as a plain number and inside a text; the player's stamina is not
    // changed here.
    void InitWindow(int add);

private:
    void InitializeComponent() override;

    Control<Button> CloseBtn1{this, "CloseBtn1"};
    Control<Label> AddTiLiLabel{this, "AddTiLiLabel"};
    Control<Label> AddTiLiTxt{this, "AddTiLiTxt"};
};

}  // namespace Tolva
