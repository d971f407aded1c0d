// The list of legal texts; each entry opens one of them in the text window.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

// The kinds of legal text, and the events of the list: 1 to 4 open that kind.
enum class HTextType { HTermsOfUse = 1, HPrivacy = 2, HFinancialMatter = 3, HBusiness = 4 };
enum class MenuDetailEvent { Back = 0, Close = 5 };

class MenuDetailUIWindow final : public UserControl {
private:
    void InitializeComponent() override;

    Control<Button> Btn00{this, "Btn00"};
    Control<Button> Btn01{this, "Btn01"};
    Control<Button> Btn02{this, "Btn02"};
    Control<Button> Btn03{this, "Btn03"};
    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> CloseBtn1{this, "CloseBtn1"};
};

}  // namespace Tolva
