#include "game/home/CardPage.h"

namespace Tolva {

TOLVA_COMPONENT(CardPage);

// PENDING(cast): fill in this page. Home().ShowView(...), Home().EnterState(...), Raise(HomeEvent::...).
void CardPage::InitLive2D() {}
void CardPage::SelectCardWindow(int) {}
void CardPage::ShowPartner() {}

}  // namespace Tolva
