/*
 * Runs the engine with a small stage for widget tests. The constructor starts the engine and then
 * builds a UI camera and root, Make() hangs nodes under that root, and the pointer methods queue
 * input that takes effect as frames run.
 */
#include "tests/support/EngineTest.h"

#include "app/GameOptions.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/UIRoot.h"

namespace Tolva {
namespace {

// A UI camera that sees the reference height, and the UI root under it, as the game's start scene has them.
constexpr std::string_view StageXml = R"(
<Node name="Stage">
  <Camera name="UICamera" order="1" widgets="true" orthographicSize="1" layers="UI" background="#000000"/>
  <UIRoot name="UIRoot"/>
</Node>)";

// Shared by the whole file and set by each constructor, so only one fixture may be in use at a
// time.
Ref<Node> stage;

// Scales UI units to world units and projects them through the widget camera, so the stage must
// exist first.
Vec2 ToScreen(Vec2 position) {
    return Camera::ForWidgets()->WorldToScreenPoint(position * UIRoot::Scale);
}

}  // namespace

EngineTest::EngineTest() {
    engine_.emplace(EngineSettings{.package = PackageFolder() / "en", .dataFolder = data_.Path()});
    Templates::Instantiate(Templates::Parse(StageXml, "Stage"));
    stage = Scene::Root().Find("Stage/UIRoot");
}

EngineTest::~EngineTest() {
    // Runs after TearDown(), so the fault check there happens with the engine still up.
    engine_.reset();
}

Ref<Node> EngineTest::Make(std::string_view xml) {
    return Templates::Instantiate(Templates::Parse(xml, "test template"), stage);
}

Ref<Node> EngineTest::Stage() const {
    return stage;
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine_->RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds to the nearest frame: at 60 frames a second, 0.51 s is 30.6 and runs 31.
    RunFrames(static_cast<int>(std::lround(seconds * Time::FramesPerSecond)));
}

void EngineTest::Click(Vec2 position) {
    const Vec2 screen = ToScreen(position);
    // All three events are queued before the one frame, so press and release arrive together.
    Input::Push({.kind = InputEvent::Kind::PointerMove, .position = screen});
    Input::Push({.kind = InputEvent::Kind::PointerDown, .position = screen});
    Input::Push({.kind = InputEvent::Kind::PointerUp, .position = screen});
    RunFrames(1);
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    Input::Push({.kind = InputEvent::Kind::PointerMove, .position = ToScreen(from)});
    Input::Push({.kind = InputEvent::Kind::PointerDown, .position = ToScreen(from)});
    RunFrames(1);
    // Counts from 1 so that the last move lands exactly on `to`: 8 frames give shares of 0.125 up
    // to 1. Press and release add a frame each, 10 in all.
    for (int step = 1; step <= frames; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(frames);
        Input::Push({.kind = InputEvent::Kind::PointerMove, .position = ToScreen(glm::mix(from, to, share))});
        RunFrames(1);
    }
    Input::Push({.kind = InputEvent::Kind::PointerUp, .position = ToScreen(to)});
    RunFrames(1);
}

}  // namespace Tolva
