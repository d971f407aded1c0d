#include "tests/support/EngineTest.h"

#include "core/app/GameOptions.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/UIRoot.h"

namespace Tolva {
namespace {

// A widget camera that shows 1920 UI units from top to bottom, with the stage inside it.
constexpr std::string_view Layer = R"(
<UIRoot name="UIRoot">
  <Camera name="UICamera" order="1" widgets="true" orthographicSize="1" background="#000000">
    <Node name="Stage"/>
  </Camera>
</UIRoot>)";

}  // namespace

EngineTest::EngineTest() {
    engine_.emplace(EngineSettings{.package = PackageFolder() / "en", .dataFolder = data_.Path()});
    Templates::Instantiate(Templates::Parse(Layer, "EngineTest"));
}

EngineTest::~EngineTest() {
    engine_.reset();
}

Ref<Node> EngineTest::Make(std::string_view xml) {
    return Templates::Instantiate(Templates::Parse(xml, "test"), Stage());
}

Ref<Node> EngineTest::Stage() const {
    return Scene::Root().Find("UIRoot/UICamera/Stage");
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine_->RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(seconds * Time::FramesPerSecond + 0.5f));
}

namespace {

Vec2 ToScreen(Vec2 ui) {
    const Ref<Camera> camera = Camera::ForWidgets();
    return camera->WorldToScreenPoint(ui * UIRoot::Scale);
}

}  // namespace

void EngineTest::Click(Vec2 position) {
    const Vec2 at = ToScreen(position);
    Input::Push({InputEvent::Kind::PointerDown, at});
    Input::Push({InputEvent::Kind::PointerUp, at});
    RunFrames(1);
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    Input::Push({InputEvent::Kind::PointerDown, ToScreen(from)});
    RunFrames(1);
    for (int i = 1; i <= frames; ++i) {
        Input::Push({InputEvent::Kind::PointerMove, ToScreen(glm::mix(from, to, static_cast<float>(i) / frames))});
        RunFrames(1);
    }
    Input::Push({InputEvent::Kind::PointerUp, ToScreen(to)});
    RunFrames(1);
}

}  // namespace Tolva
