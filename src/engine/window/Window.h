// The desktop window that the game draws into, and the source of its input events.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace Tolva::Window {

// Opens a resizable window and its GL context. Throws with one clear line when there is no display.
void Open(const std::string& title, Vec2i size);
bool IsOpen();
// Feeds pending events to the input layer. False once the player has closed the window.
bool PumpEvents();
// Shows the frame just drawn; a minimised window shows nothing.
void Present();
void Close();

}  // namespace Tolva::Window
