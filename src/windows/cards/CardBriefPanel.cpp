/*
 * Registers the panel as a component; its few members need no more code here.
 */
#include "windows/cards/CardBriefPanel.h"

namespace Tolva {

TOLVA_COMPONENT(CardBriefPanel);

}  // namespace Tolva
