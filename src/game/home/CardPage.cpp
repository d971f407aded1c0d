#include "game/home/CardPage.h"

namespace Tolva {

TOLVA_COMPONENT(CardPage);

// PENDING(cast): fill in this page. Home().ShowView(...), Home().EnterState(...), Raise(HomeEvent::...).
void CardPage::SelectCardWindow(int) {}

}  // namespace Tolva
