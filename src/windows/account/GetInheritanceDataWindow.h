// Transfer in: the player that the code belongs to, for the player to confirm.
#pragma once

#include <string>

#include "core/ui/UserControl.h"

namespace Tolva {

enum class GetInheritanceDataEvent { Close = 0, Confirm = 1 };

class GetInheritanceDataWindow final : public UserControl {
public:
    void InitWindow(const std::string& name, int level);

private:
    void InitializeComponent() override;

    Control<Label> NameLabel{this, "NameLabel"};
    Control<Label> LevelLabel{this, "LevelLabel"};
    Control<Button> OkBtn{this, "OkBtn"};
    Control<Button> CloseBtn{this, "CloseBtn"};
};

}  // namespace Tolva
