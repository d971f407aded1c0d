// Transfer out, issued: the code and the password to type on the new device, with a button that copies both.
#pragma once

#include <string>

#include "core/ui/UserControl.h"

namespace Tolva {

enum class StartInheritanceEvent { Close = 0, Copied = 1 };

class StartInheritanceWindow final : public UserControl {
public:
    void InitWindow(const std::string& account, const std::string& pas);

    std::string accountStr, passwordStr;

private:
    void InitializeComponent() override;

    Control<Label> AccountLabel{this, "AccountLabel"};
    Control<Label> PasLabel{this, "PasLabel"};
    Control<Button> CopyBtn{this, "CopyBtn"};
    Control<Button> PlayBtn{this, "PlayBtn"};
    Control<Button> CloseBtn{this, "CloseBtn"};
};

}  // namespace Tolva
