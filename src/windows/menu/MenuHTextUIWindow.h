// One legal text in a scrolling page, opened from the legal list.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

enum class MenuHTextEvent { Close = 0, Back = 1 };

class MenuHTextUIWindow final : public UserControl {
public:
    // Kinds outside 1 to 4 keep the template's texts.
    void InitMainText(int CurType);

private:
    void InitializeComponent() override;

    Control<Label> TitleLabel{this, "TitleLabel"};
    Control<Label> MainLabel{this, "MainLabel"};
    Control<Collider> MainBoxColider{this, "MainBoxColider"};
    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> CloseBtn1{this, "CloseBtn1"};
};

}  // namespace Tolva
