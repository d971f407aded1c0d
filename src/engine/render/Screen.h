// The area the game draws into, in pixels: the window without its side bars.
#pragma once

#include "engine/base/Math.h"

namespace Tolva::Screen {

int Width();
int Height();
Vec2 Size();

// For the window and the driver. A window wider than 3:4 gets side bars.
void SetWindowSize(Vec2i pixels);
Vec2i GetWindowSize();
int SideBarWidth();
// Between window pixels (from the upper left) and screen pixels (from the lower left).
Vec2 FromWindow(Vec2 window);
Vec2 ToWindow(Vec2 screen);

}  // namespace Tolva::Screen
