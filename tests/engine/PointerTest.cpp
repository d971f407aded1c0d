// Which widget hears which part of a press, a drag and a release.
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerListener.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UIRoot.h"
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

    // A popup whose button closes it on a click, or already on the press, over a widget that records what it hears.
    struct Closer : Component, PointerListener {
        bool onPress = false;
        bool hide = false;
        int* clicks = nullptr;
        void OnPress(bool isDown) override {
            if (isDown && onPress) Close();
        }
        void OnClick() override {
            ++*clicks;
            if (!onPress) Close();
        }
        void Close() {
            const Ref<Node> popup = GetNode().GetParent();
            hide ? popup->SetActive(false) : popup->Destroy();
        }
    };
    Ref<Closer> MakePopupOverWidget() {
        screen = Make(R"(<Node>
            <Collider name="Under" box="400,400"/>
            <Node name="Popup"><Collider name="Button" box="200,100"/></Node>
          </Node>)");
        screen->Find("Under")->AddComponent<Recorder>()->heard = &heard;
        const Ref<Closer> closer = screen->Find("Popup/Button")->AddComponent<Closer>();
        closer->clicks = &popupClicks;
        RunFrames();
        return closer;
    }
    void PushTap(Vec2 position) {
        const Vec2 at = Camera::ForWidgets()->WorldToScreenPoint(position * UIRoot::Scale);
        Input::Push({.kind = InputEvent::Kind::PointerDown, .position = at});
        Input::Push({.kind = InputEvent::Kind::PointerUp, .position = at});
    }

    std::vector<std::string> heard;
    Ref<Node> screen;
    int popupClicks = 0;
};

const std::vector<std::string> UnderTapped{"Under:press", "Under:release", "Under:click"};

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

// A double tap on a popup's button: the first tap closes the popup, and the second, at a person's pace, must not land
// on what lay under it; nor must a tap queued right behind the first, which comes while the popup is going.
TEST_F(PointerTest, ATapJustAfterAClickClosedItsPopupIsHeardByNothing) {
    for (const bool hide : {false, true}) {
        heard.clear();
        const Ref<Closer> closer = MakePopupOverWidget();
        closer->hide = hide;
        Click({0, 0});
        RunSeconds(0.15f);
        Click({0, 0});
        EXPECT_EQ(heard, std::vector<std::string>{}) << (hide ? "hidden" : "destroyed");
        RunSeconds(0.3f);
        Click({0, 0});
        EXPECT_EQ(heard, UnderTapped) << "a moment later the widget beneath takes taps again";
        screen->Destroy();  // Which takes the widget of that last click away, too.
        RunSeconds(0.3f);
    }

    heard.clear();
    popupClicks = 0;
    MakePopupOverWidget();
    PushTap({0, 0});
    PushTap({0, 0});
    RunFrames(2);
    EXPECT_EQ(popupClicks, 1) << "the closing popup hears its button once";
    EXPECT_EQ(heard, std::vector<std::string>{});
}

TEST_F(PointerTest, APopupThatClosesOnThePressLetsNothingBeneathHearTheRestOfTheGesture) {
    MakePopupOverWidget()->onPress = true;
    Drag({0, 0}, {150, 0});
    EXPECT_EQ(heard, std::vector<std::string>{});
}

// Only a click that takes its widget away holds the taps after it back.
TEST_F(PointerTest, TapsInQuickSuccessionOnAWidgetThatStaysAreAllHeard) {
    MakePair(false);
    Click({-50, 0});
    Click({50, 0});
    Click({50, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"A:press", "A:release", "A:click", "B:press", "B:release", "B:click",
                                               "B:press", "B:release", "B:click"}));
}

}  // namespace
}  // namespace Tolva
