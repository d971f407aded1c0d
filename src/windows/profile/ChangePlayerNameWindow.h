// Renaming: free while free renames remain, then for gold. The controller does the rename once the name passes.
#pragma once

#include <string>

#include "core/ui/UserControl.h"

namespace Tolva {

enum class ChangeNameEvent { Close = 0, Confirm = 1 };

class ChangePlayerNameWindow final : public UserControl {
public:
    // The tip that refuses a name, or 0 when it may be used.
    static int CheckName(std::string_view name, std::string_view current);

    std::string PlayerName() const;

private:
    void InitializeComponent() override;
    void CheckInputText();

    Control<TextInput> changeInputLabel{this, "changeInputLabel"};
    Control<Label> ui_mainLabel2{this, "ui_mainLabel2"};
    Control<Label> OkBtnLabel{this, "OkBtnLabel"};
    Control<Button> OkBtn{this, "OkBtn"};
    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> CloseBtn1{this, "CloseBtn1"};
};

}  // namespace Tolva
