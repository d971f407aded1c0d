#include "engine/render/Renderer.h"

#include <stdexcept>

namespace Tolva::Renderer {

void DrawFrame() {}

void SaveScreenshot(const std::filesystem::path& file) {
    throw std::runtime_error("drawing is not built yet, so there is no screenshot for " + file.string());
}

int DrawCalls() {
    return 0;
}

}  // namespace Tolva::Renderer
