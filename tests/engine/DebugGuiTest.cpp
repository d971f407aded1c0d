/*
 * Draws a small console window afresh each frame and checks that pointer input reaches its
 * controls. LogWindow passes its own fields to DebugGui and stores what comes back, so the
 * window's place, scroll and toggle live in the component between frames. The fixture fills it
 * with sixty lines, finds controls by their shown text and points at them in UI units. Input shows
 * up in those fields or labels once frames have run, so the tests run some between a gesture and
 * its check.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/widgets/DebugGui.h"
#include "engine/widgets/UIRoot.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// A log window of the kind developer tools draw: lines in a scroll view, and a row of a button and a toggle.
class LogWindow final : public Component {
public:
    std::vector<std::string> lines;
    // In screen pixels with y growing downwards, unlike UI units, where y grows upwards.
    Rect rect{{20, 20}, {420, 500}};
    Vec2 scroll{0, 0};
    bool collapse = false;
    int clears = 0;

    // Runs the whole window once a frame. The Begin and End calls have to pair up and nest, and a
    // control left out of a frame is hidden in it.
    void LateUpdate() override {
        DebugGui& gui = *GetNode().GetComponent<DebugGui>();
        gui.Begin();
        // The returned rectangle includes any drag. Without storing it the window would jump back
        // on the next frame.
        rect = gui.BeginWindow(rect, "Console");
        // The scroll offset is changed in place, already held to the content's length.
        gui.BeginScrollView(scroll, 40);
        for (const std::string& line : lines) gui.Label(line, line.starts_with("!") ? Color{1, 0, 0, 1} : White);
        gui.EndScrollView();
        gui.BeginHorizontal();
        // True in a single frame per click, so one click adds one.
        if (gui.Button("Clear", "Clear the list.")) ++clears;
        collapse = gui.Toggle(collapse, "Collapse", "Hide repeats.");
        gui.EndHorizontal();
        gui.EndWindow();
        gui.End();
    }
};
TOLVA_COMPONENT(LogWindow);

class DebugGuiTest : public EngineTest {
protected:
    DebugGuiTest() {
        window = Make(R"(<Node with="DebugGui LogWindow"/>)")->GetComponent<LogWindow>();
        for (int i = 0; i < 60; ++i) window->lines.push_back(fmt::format("{}line {}", i % 7 == 3 ? "!" : "", i));
        // The labels exist only after the window has been drawn, and the tests look for them
        // straight away.
        RunFrames(2);
    }

    // The middle of the shown button whose text starts so, in UI units from the middle of the screen.
    Vec2 CentreOf(std::string_view text) {
        for (const Ref<Label>& label : window->GetNode().GetComponentsInChildren<Label>()) {
            // Labels that are not in use stay in the tree inactive, so a hidden one may still
            // carry a matching text.
            if (!label->GetNode().IsActiveInHierarchy() || !label->GetText().starts_with(text)) continue;
            const Ref<Node> button = label->GetNode().GetParent();
            const Vec2 size = button->GetComponent<Sprite>()->GetSize();
            // The node's position is its top left corner, so the middle is half a width to the
            // right and half a height down. Dividing by the scale turns world units into UI units.
            return button->GetPosition() / UIRoot::Scale + Vec2{size.x / 2, -size.y / 2};
        }
        ADD_FAILURE() << "no button " << text;
        // The test goes on after the failure, with the middle of the screen as the position.
        return {};
    }

    // Rests the pointer there, as a mouse does, with no press.
    void Hover(Vec2 position) {
        // Undoes the scaling of CentreOf, then turns the world position into screen pixels, which
        // is what input events carry.
        const Vec2 screen = Camera::ForWidgets()->WorldToScreenPoint(position * UIRoot::Scale);
        Input::Push({.kind = InputEvent::Kind::PointerMove, .position = screen});
        RunFrames(2);
    }
    std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : window->GetNode().GetComponentsInChildren<Label>())
            if (label->GetNode().IsActiveInHierarchy()) texts.push_back(label->GetText());
        return texts;
    }
    bool Shows(std::string_view text) { return std::ranges::count(ShownTexts(), text) > 0; }

    Ref<LogWindow> window;
};

TEST_F(DebugGuiTest, AButtonAnswersOnceAndAToggleFlips) {
    Click(CentreOf("Clear"));
    RunFrames(2);
    EXPECT_EQ(window->clears, 1);
    // The mark is part of the label's text, so finding "[x]" further down also proves that the new
    // state is drawn.
    Click(CentreOf("[ ] Collapse"));
    RunFrames(1);
    EXPECT_TRUE(window->collapse);
    Click(CentreOf("[x] Collapse"));
    RunFrames(1);
    EXPECT_FALSE(window->collapse);
    EXPECT_EQ(window->clears, 1);
}

TEST_F(DebugGuiTest, TheTitleBarDragsTheWindowAndTheListScrollsWithinItsContent) {
    const Vec2 title = CentreOf("Console");
    // Down by 100 in UI units is a negative y, but it makes the rectangle's pixel y larger.
    Drag(title, title + Vec2{100, -100});
    RunFrames(1);
    // The drag was in UI units and the rectangle is in pixels, so the expected shift has to be
    // converted.
    const float pixelsPerUnit = static_cast<float>(Screen::Width()) / UIRoot::VisibleSize().x;
    EXPECT_NEAR(window->rect.min.x, 20 + 100 * pixelsPerUnit, 2);
    EXPECT_NEAR(window->rect.min.y, 20 + 100 * pixelsPerUnit, 2);

    // The title is looked up again because the window has just moved; 300 units below it lies the
    // list.
    const Vec2 list = CentreOf("Console") + Vec2{0, -300};
    // Pulling the content up raises the offset. 5000 units are far more than sixty lines need, so
    // this reaches the end.
    Drag(list, list + Vec2{0, 5000});
    RunFrames(1);
    EXPECT_GT(window->scroll.y, 100);
    const float bottom = window->scroll.y;
    Drag(list, list + Vec2{0, 5000});
    RunFrames(1);
    EXPECT_EQ(window->scroll.y, bottom) << "the list stops at its end";
    Drag(list, list + Vec2{0, -20000});
    RunFrames(1);
    EXPECT_EQ(window->scroll.y, 0);
}

TEST_F(DebugGuiTest, WhatAFrameDoesNotAskForIsHidden) {
    auto shown = [&] {
        int count = 0;
        for (const Ref<Label>& label : window->GetNode().GetComponentsInChildren<Label>())
            count += label->GetNode().IsActiveInHierarchy();
        return count;
    };
    const int before = shown();
    window->lines.resize(10);
    RunFrames(1);
    // Fifty lines fewer hide exactly fifty labels. That holds because lines scrolled out of sight
    // count as shown too.
    EXPECT_EQ(shown(), before - 50);
    Renderer::SaveScreenshot(BuildFolder() / "shots" / "debug-gui.png");
}

}  // namespace
}  // namespace Tolva

namespace Tolva {
namespace {

TEST_F(DebugGuiTest, ATooltipShowsWhileThePointerRestsOnItsControlOnly) {
    // Both places are taken before any tooltip appears, since the tooltip "Clear the list." also
    // starts with "Clear".
    const Vec2 clear = CentreOf("Clear"), collapse = CentreOf("[ ] Collapse");
    EXPECT_FALSE(Shows("Clear the list."));
    Hover(clear);
    EXPECT_TRUE(Shows("Clear the list."));
    EXPECT_FALSE(Shows("Hide repeats."));
    EXPECT_EQ(window->clears, 0) << "resting is no click";
    Hover(collapse);
    EXPECT_TRUE(Shows("Hide repeats.")) << "a toggle has its own";
    EXPECT_FALSE(Shows("Clear the list."));
    // 300 units above the button, where neither control is under the pointer.
    Hover(clear + Vec2{0, 300});
    EXPECT_FALSE(Shows("Hide repeats.")) << "gone once the pointer leaves";
}

}  // namespace
}  // namespace Tolva
