// The back-key stack of windows, which the menu and account windows are recorded in.
#include "core/ui/WindowStack.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class WindowStackTest : public EngineTest {
protected:
    // The return action is static, and the one set in the last test refers to a local counter. It
    // must be gone before another test can go back.
    ~WindowStackTest() override { Global::ReturnCallBack = nullptr; }
};

TEST_F(WindowStackTest, RecordingASecondWindowOfAKindDestroysTheFirst) {
    const Ref<Node> first = Node::Create("MenuUIWindow");
    const Ref<Node> second = Node::Create("MenuUIWindow");
    Global::AddWindow("MenuUIWindow", first);
    // Windows are recorded by name, so the second takes over the entry of the first. One entry is
    // left, which is why going back gives 1 below.
    Global::AddWindow("MenuUIWindow", second);
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(Global::DelLastWindow(), 1);
    RunFrames();
    EXPECT_FALSE(second);
}

TEST_F(WindowStackTest, GoingBackClosesTheLastRecordedFirst) {
    const Ref<Node> menu = Node::Create("Menu");
    const Ref<Node> cards = Node::Create("Cards");
    Global::AddWindow("Menu", menu);
    Global::AddWindow("Cards", cards);
    // The result is the number of windows recorded before the removal: 2, then 1, and -1 when
    // there was nothing to do.
    EXPECT_EQ(Global::DelLastWindow(), 2);
    RunFrames();
    EXPECT_FALSE(cards);
    EXPECT_TRUE(menu);
    EXPECT_EQ(Global::DelLastWindow(), 1);
    EXPECT_EQ(Global::DelLastWindow(), -1) << "nothing recorded and no return action";
}

TEST_F(WindowStackTest, WithNothingRecordedTheReturnActionRuns) {
    int returns = 0;
    Global::ReturnCallBack = [&] { ++returns; };
    // Running the return action also gives 1, so this result alone does not tell it from the
    // closing of a single window.
    EXPECT_EQ(Global::DelLastWindow(), 1);
    EXPECT_EQ(returns, 1);
}

}  // namespace
}  // namespace Tolva
