// A legal text in a scrolling page: the terms of use or the privacy policy.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

class UserRuleWindow final : public UserControl {
public:
    enum Type { TermsOfUse = 1, Privacy = 2 };

    void InitWindow(int type);

private:
    void InitializeComponent() override;

    Control<Label> TitleLabel{this, "TitleLabel"};
    Control<Label> MainLabel{this, "MainLabel"};
    Control<Collider> MainBoxColider{this, "MainBoxColider"};
    Control<Button> ReturnBtn{this, "ReturnBtn"};
    Control<Button> CloseBtn{this, "CloseBtn"};
};

}  // namespace Tolva
