// The desktop window that the game draws into, and the source of its input events.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"

namespace Tolva::Window {

// The smallest window, in pixels.
constexpr Vec2i MinimumSize{270, 360};

// Opens a resizable window and its GL context. Throws with one clear line when there is no display.
void Open(const std::string& title, Vec2i size);
bool IsOpen();
// Feeds pending events to the input layer. False once the player has closed the window.
bool PumpEvents();
// Shows the frame just drawn; a minimised window shows nothing.
void Present();
void Close();

bool IsMinimised();
// As when the player minimises or restores the window; the driver uses it to send the game to the background.
void SetMinimised(bool minimised);
// Called with true when the window is minimised (the game goes to the background) and false when it comes back.
void SetOnBackground(std::function<void(bool inBackground)> handler);

}  // namespace Tolva::Window
