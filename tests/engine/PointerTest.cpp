// Which widget hears which part of a press, a drag and a release.
#include <string>
#include <vector>

#include "engine/input/PointerListener.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class PointerTest : public EngineTest {
protected:
    struct Recorder : Component, PointerListener {
        std::vector<std::string>* heard = nullptr;
        bool keeps = false;
        void Say(std::string_view what) { heard->push_back(GetNode().GetName() + ":" + std::string(what)); }
        void OnPress(bool isDown) override { Say(isDown ? "press" : "release"); }
        void OnDragStart() override { Say("start"); }
        void OnDragOver() override { Say("over"); }
        void OnDragEnd() override { Say("end"); }
        void OnClick() override { Say("click"); }
        bool KeepsDrags() const override { return keeps; }
    };

    // Two neighbouring 100-unit squares, A left of B.
    void MakePair(bool keepDrags) {
        const Ref<Node> pair = Make(R"(<Node>
            <Collider name="A" box="100,100" pos="-50,0"/>
            <Collider name="B" box="100,100" pos="50,0"/>
          </Node>)");
        for (const char* name : {"A", "B"}) {
            const Ref<Recorder> recorder = pair->Find(name)->AddComponent<Recorder>();
            recorder->heard = &heard;
            recorder->keeps = keepDrags;
        }
        RunFrames();
    }

    std::vector<std::string> heard;
};

// The widget a drag sets off from hears the gesture's first drag-over, whether or not it keeps drags to itself, so
// that a gesture is one drag-over of where it began and one of each widget it reaches.
TEST_F(PointerTest, ADragIsHeardAsADragOverOfWhereItBeganAndThenOfEachWidgetItReaches) {
    for (const bool keeps : {false, true}) {
        heard.clear();
        MakePair(keeps);
        Drag({-50, 0}, {50, 0});
        EXPECT_EQ(heard, (std::vector<std::string>{"A:press", "A:start", "A:over", "B:over", "A:end", "A:release"}))
            << (keeps ? "keeping drags" : "not keeping drags");
    }
    heard.clear();
    Drag({-50, 0}, {-25, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"A:press", "A:start", "A:over", "A:end", "A:release", "A:click"}))
        << "a short drag that stays on its widget is still a click";
}

}  // namespace
}  // namespace Tolva
