/*
 * Sends the taps that lead from the home screen to a settled board, with two windows tapped
 * through only if they are open at that moment.
 */
#include "tools/bench/Road.h"

#include "tools/driver/Driver.h"
#include "tools/driver/SceneQueries.h"

namespace Tolva {

void StartNextStoryLevel(Driver& driver) {
    for (const char* line : {"tap GameMainUI.GameBtn", "until EnterMatchWindow 5"}) driver.Run(line);
    if (FindOpen("ActivityContinueSuccessWindow")) driver.Run("tap ActivityContinueSuccessWindow.PlayBtn");
    for (const char* line : {"tap EnterMatchWindow.PlayBtn", "wait 0.5"}) driver.Run(line);
    if (FindOpen("HelpUIWindow")) driver.Run("tap HelpUIWindow.NextBtn");
    driver.Run("settle");
}

}  // namespace Tolva
