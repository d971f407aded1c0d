// Triggers: boxes that report each body entering them, overlap at activation included.
#include "engine/physics/Trigger.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// Shared by the Blast components of a test, in the order they report. It outlives a single test,
// so the fixture clears it.
std::vector<std::string> entries;

class Blast : public Component {
public:
    // Logs the name before calling the hook, because the hook may destroy the other node.
    void OnTriggerEnter(Collider& other) override {
        entries.push_back(other.GetNode().GetName());
        if (onEnter) onEnter(other);
    }
    std::function<void(Collider&)> onEnter;
};
TOLVA_COMPONENT(Blast);

class TriggerTest : public EngineTest {
protected:
    TriggerTest() {
        entries.clear();
        // Nine bodies in a grid, named by column and then row: P21 is at x = 200, y = 0, and row 0
        // is at the top, y = 100. Boxes of 90 at steps of 100 leave gaps of 10. Blocker lies over
        // P01 but has no body, so it must never be reported.
        board = Make(R"(
<Node name="Board">
  <Repeat each="0 1 2">
    <Repeat count="3"><Collider name="P$i$each" body="true" box="90,90" pos="$i*100,-100*$each+100"/></Repeat>
  </Repeat>
  <Collider name="Blocker" box="90,90" pos="0,0"/>
</Node>)");
    }

    // The node is made inactive and switched on last, so the trigger already has its final size
    // and place when overlap at activation is judged.
    Ref<Blast> MakeBlast(Vec2 size, Vec2 position = {}) {
        const Ref<Node> node = Make(R"(<Blast with="Trigger" active="false"/>)");
        node->GetComponent<Trigger>()->SetSize(size);
        node->SetLocalPosition(position);
        node->SetActive(true);
        return node->GetComponent<Blast>();
    }

    Ref<Node> board;
};

TEST_F(TriggerTest, OverlapAtActivationCountsAsEntryInReadingOrderOnce) {
    // A row blast over the middle row, from x = -50 to 250.
    MakeBlast({300, 50}, {100, 0});
    // The overlap lasts for three frames, yet each body may be reported only in one of them.
    RunFrames(3);
    EXPECT_THAT(entries, testing::ElementsAre("P01", "P11", "P21")) << "bodies only, each once, from the left";
    entries.clear();
    MakeBlast({1000, 1000});
    RunFrames();
    EXPECT_THAT(entries, testing::ElementsAre("P00", "P10", "P20", "P01", "P11", "P21", "P02", "P12", "P22"))
        << "the top row first";
}

TEST_F(TriggerTest, ABodyMovingInOrSwitchedBackOnEntersAgain) {
    const Ref<Blast> blast = MakeBlast({50, 50}, {1000, 1000});
    RunFrames();
    EXPECT_TRUE(entries.empty());
    const Ref<Node> piece = board->Find("P11");
    piece->SetPosition(blast->GetPosition());
    RunFrames(2);
    EXPECT_THAT(entries, testing::ElementsAre("P11"));
    piece->GetComponent<Collider>()->SetBody(false);
    // A frame has to pass while the body is off, so that the trigger sees it gone; coming back
    // then counts as a new entry. The same holds for the inactive node below.
    RunFrames();
    piece->GetComponent<Collider>()->SetBody(true);
    RunFrames();
    piece->SetActive(false);
    RunFrames();
    piece->SetActive(true);
    RunFrames();
    EXPECT_THAT(entries, testing::ElementsAre("P11", "P11", "P11"));
}

TEST_F(TriggerTest, TouchingEdgesDoNotOverlap) {
    // P01 spans x from -45 to 45; a box from 45 to 55 only touches it.
    MakeBlast({10, 10}, {50, 0});
    RunFrames();
    EXPECT_TRUE(entries.empty());
}

TEST_F(TriggerTest, AnEntryMaySwitchTheTriggerOffOrPutALaterBodyAway) {
    // The first blast covers P01, P11 and P21. Handling P01 deactivates P11 before its turn, so
    // P11 is skipped and P21 follows.
    const Ref<Blast> first = MakeBlast({1000, 50});
    first->onEnter = [&](Collider& other) {
        other.GetNode().Destroy();
        board->Find("P11")->SetActive(false);  // Back into its pool before its turn.
    };
    RunFrames();
    EXPECT_THAT(entries, testing::ElementsAre("P01", "P21"));
    entries.clear();

    // Six bodies are still there for this blast to meet. Switching the trigger off at the first
    // must stop the other five, in this frame and the next.
    const Ref<Blast> second = MakeBlast({1000, 1000});
    second->onEnter = [&](Collider&) { second->GetComponent<Trigger>()->SetEnabled(false); };
    RunFrames(2);
    EXPECT_EQ(entries.size(), 1u);
}

}  // namespace
}  // namespace Tolva
