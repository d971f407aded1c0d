/*
 * Fills the shared caption with entry 0 of the language texts.
 */
#include "net/loading/LoadingScreen.h"

#include "core/text/Languages.h"

namespace Tolva {

void LoadingScreen::ShowCaption() {
    constexpr int LoadingText = 0;
    Global::GetLanguagesStr(LoadingLabel, LoadingText);
}

}  // namespace Tolva
