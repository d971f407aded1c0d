// The prompt that follows a resource host that stopped answering: its one button starts the game afresh.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

enum class ReconnectEvent { Retry = 0 };

class ReconnectWindow final : public UserControl {
private:
    void InitializeComponent() override;

    Control<Button> NextBtn{this, "NextBtn"};
};

}  // namespace Tolva
