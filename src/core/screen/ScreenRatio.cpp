/*
 * Divides the screen's sizes as floats, as whole-number division would lose the fraction: 1080
 * high by 1920 wide gives 0.56 and 1.78 at two decimals.
 */
#include "core/screen/ScreenRatio.h"

#include "engine/base/Math.h"
#include "engine/render/Screen.h"

namespace Tolva::ScreenRatio {

double HeightToWidth(int decimals) {
    const float ratio = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    return RoundHalfEven(ratio, decimals);
}

double WidthToHeight(int decimals) {
    const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    return RoundHalfEven(ratio, decimals);
}

}  // namespace Tolva::ScreenRatio
