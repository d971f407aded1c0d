// Draws the scene through its cameras. The GL context is made on first use, so a game never drawn needs none.
#pragma once

#include <filesystem>

namespace Tolva::Renderer {

void DrawFrame();
// Draws the frame and saves the whole window as a PNG.
void SaveScreenshot(const std::filesystem::path& file);
// Of the last drawn frame.
int DrawCalls();

}  // namespace Tolva::Renderer
