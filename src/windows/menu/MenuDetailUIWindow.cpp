/*
 * The four entries raise their HTextType, 1 to 4, which leaves 0 and 5 for Back and Close, so the
 * numbers must not overlap.
 */
#include "windows/menu/MenuDetailUIWindow.h"

namespace Tolva {

TOLVA_COMPONENT(MenuDetailUIWindow);

void MenuDetailUIWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn1, MenuDetailEvent::Back);
    RaiseOnClick(Btn00, HTextType::HTermsOfUse);
    RaiseOnClick(Btn01, HTextType::HPrivacy);
    RaiseOnClick(Btn02, HTextType::HFinancialMatter);
    RaiseOnClick(Btn03, HTextType::HBusiness);
    RaiseOnClick(CloseBtn, MenuDetailEvent::Close);
}

}  // namespace Tolva
