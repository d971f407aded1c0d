// Draws the scene through its cameras. The GL context is made on first use, so a game never drawn needs none.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

namespace Tolva::Renderer {

// Draws nothing while the window is minimised.
void DrawFrame();
// Draws the frame and saves the whole window as a PNG.
void SaveScreenshot(const std::filesystem::path& file);
// Draws the frame and gives the whole window's pixels.
Bitmap Capture();
// Of the last drawn frame.
int DrawCalls();
// Of the last drawn frame: the name of the picture that each draw call took its pixels from, in order.
std::vector<std::string> DrawnPages();
// Waits until the last frame is really drawn, for measuring.
void Finish();

// For the window: copies the last frame into the current surface of that many pixels, between black side bars.
void CopyToSurface(Vec2i surfacePixels);

}  // namespace Tolva::Renderer
