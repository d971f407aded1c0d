// The fixture for widgets and single windows: the engine with the widget layer and the stage, but no game.
#pragma once

#include <optional>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Widgets.h"
#include "engine/base/Files.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {

class EngineTest : public CleanRunTest {
protected:
    EngineTest();
    ~EngineTest() override;

    // Makes nodes from template text, under the stage.
    Ref<Node> Make(std::string_view xml);
    Ref<Node> Stage() const;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    // Positions are UI units from the middle of the screen.
    void Click(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames = 8);

    Engine& GetEngine() { return *engine_; }

private:
    TemporaryFolder data_;
    std::optional<Engine> engine_;
};

}  // namespace Tolva
