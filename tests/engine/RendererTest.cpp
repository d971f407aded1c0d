#include <fstream>

#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class RendererTest : public EngineTest {
protected:
    std::filesystem::path Shot(std::string_view name) {
        const std::filesystem::path file = BuildFolder() / "shots" / fmt::format("{}.png", name);
        std::filesystem::create_directories(file.parent_path());
        Renderer::SaveScreenshot(file);
        return file;
    }
};

TEST_F(RendererTest, Smoke) {
    Make(R"(
<Node>
  <Sprite sprite="CommonAtlas/popup" size="900,1000"/>
  <Sprite sprite="CommonAtlas/button-green" size="400,140" pos="0,-300"/>
  <Label text="Hello, Tolva! こんにちは" fontSize="60" color="#8a5420" pos="0,300"/>
  <Label text="Banner" fontSize="120" gradient="#fffbd0,#ffb81e" outline="12" outlineColor="#8f3a10" shadow="0,-8" shadowColor="#8f3a10" pos="0,100"/>
</Node>)");
    RunFrames(2);
    Shot("smoke");
}

}  // namespace
}  // namespace Tolva
