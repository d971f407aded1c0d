// Ratios of the screen, formed in single precision from its pixel size and rounded with halves to even.
#pragma once

namespace Tolva::ScreenRatio {

double HeightToWidth(int decimals);
double WidthToHeight(int decimals);

}  // namespace Tolva::ScreenRatio
