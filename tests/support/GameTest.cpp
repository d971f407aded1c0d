/*
 * Creates the driver when first needed and runs commands and screenshots through it.
 */
#include "tests/support/GameTest.h"

#include "engine/render/Renderer.h"

namespace Tolva {

Driver& GameTest::Game() {
    // The options are read when the driver is made, so a test must set them before its first
    // command.
    return driver_ ? *driver_ : driver_.emplace(options);
}

Json GameTest::Do(std::initializer_list<std::string_view> lines) {
    Json answer;
    for (const std::string_view line : lines) answer = Do(line);
    return answer;
}

void GameTest::Shot(std::string_view name) {
    const std::filesystem::path file = BuildFolder() / "shots" / fmt::format("{}.png", name);
    std::filesystem::create_directories(file.parent_path());
    Renderer::SaveScreenshot(file);
}

}  // namespace Tolva
