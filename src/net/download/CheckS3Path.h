// Lets a tester choose between the two resource hosts.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

enum class HostChoiceEvent { Net = 0, Formal = 1 };

class CheckS3Path final : public UserControl {
private:
    void InitializeComponent() override;

    Control<Button> NetBtn{this, "NetBtn"};
    Control<Button> FormalBtn{this, "FormalBtn"};
};

}  // namespace Tolva
