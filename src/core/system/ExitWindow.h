// The question that the back key asks on the home screen: stay, or quit the game.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

enum class ExitEvent { Back = 0, Quit = 1 };

class ExitWindow final : public UserControl {
private:
    void InitializeComponent() override;

    Control<Button> BackBtn{this, "BackBtn"};
    Control<Button> QuitBtn{this, "QuitBtn"};
};

}  // namespace Tolva
