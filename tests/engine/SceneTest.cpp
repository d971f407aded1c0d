// Lifetime and the order of a frame: what the hundred windows above the engine lean on.
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "engine/physics/Trigger.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// Shared by every component in these tests, in the order the hooks ran. The fixture empties it for
// each test, and tests empty it again after their setup, so that exact comparisons see only the
// frames of interest.
std::vector<std::string> journal;

void Note(std::string line) {
    journal.push_back(std::move(line));
}

// Notes every hook it gets, with its node's name.
class Recorder : public Component {
public:
    void Awake() override { Note("awake " + Name()); }
    void OnEnable() override { Note("enable " + Name()); }
    void Start() override { Note("start " + Name()); }
    void FixedUpdate() override { Note("fixed"); }
    void OnTriggerEnter(Collider&) override { Note("trigger"); }
    void EarlyUpdate() override { Note("early"); }
    void Update() override {
        Note("update");
        // Called after the note, so a test can act in the middle of a frame and compare what comes
        // before and after.
        if (onUpdate) onUpdate();
    }
    bool OnAnimationEvent(const AnimationEvent& event) override {
        Note("event " + event.name);
        return true;
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable " + Name()); }
    void OnDestroy() override { Note("destroy " + Name()); }

    std::string Name() const { return GetNode().GetName(); }

    std::function<void()> onUpdate;
};
TOLVA_COMPONENT(Recorder);

class SceneTest : public EngineTest {
protected:
    SceneTest() { journal.clear(); }

    static Ref<Recorder> MakeRecorder(std::string name, NodeRef parent = {}) {
        // An empty parent puts the node at the top of the scene.
        return Node::Create(std::move(name), parent)->AddComponent<Recorder>();
    }
};

TEST_F(SceneTest, RefEmptiesAtTheEndOfTheFrameAndThrowsWhenUsed) {
    const Ref<Node> node = Node::Create("Doomed");
    const Ref<Recorder> part = node->AddComponent<Recorder>();
    node->Destroy();
    // Until the frame ends a Ref to a doomed object still works, so code later in the same frame
    // need not expect it to vanish. After that the Refs to the node and to its component both turn
    // empty.
    EXPECT_TRUE(node) << "destruction waits for the end of the frame";
    EXPECT_TRUE(node->IsBeingDestroyed());
    RunFrames();
    EXPECT_FALSE(node);
    EXPECT_FALSE(part);
    EXPECT_THROW(node->GetName(), Fault);
    EXPECT_THROW(part->Name(), Fault);

    // A new object in the freed cell is not reached through the old handle.
    const Ref<Node> next = Node::Create("Next");
    // The old Ref has to tell the two objects apart even where the new one takes over the same
    // storage.
    EXPECT_FALSE(node);
    EXPECT_TRUE(next);
}

TEST_F(SceneTest, AParentThatIsGoneIsAFaultNotTheTopOfTheScene) {
    const Ref<Node> list = Node::Create("List");
    list->Destroy();
    const Ref<Node> late = Node::Create("Late row", list);
    EXPECT_EQ(late->GetParent(), list) << "a node being destroyed still takes children, which go with it";
    RunFrames();
    // Counted after the doomed list has gone, so that a refused call which still left its node at
    // the top would show up below. The stray node does not disturb the count, since Make puts its
    // nodes under the UI root.
    const int topLevel = Scene::Root().GetChildCount();
    EXPECT_THROW(Node::Create("Row", list), Fault);
    EXPECT_THROW(Make(R"(<Node name="Stray"/>)")->SetParent(list), Fault);
    EXPECT_THROW(Templates::Instantiate(Templates::Parse("<Node/>", "row"), list), Fault);
    EXPECT_EQ(Scene::Root().GetChildCount(), topLevel);
    // A Ref that was never set differs from one whose node has gone: the first asks for the top,
    // the second is a fault.
    EXPECT_TRUE(Node::Create("Top", Ref<Node>())->GetParent() == nullptr) << "an empty Ref still means the top";
}

TEST_F(SceneTest, DestructionTakesTheChildrenOfThatMomentParentsFirst) {
    const Ref<Recorder> window = MakeRecorder("Window");
    const Ref<Recorder> row = MakeRecorder("Row", window);
    const Ref<Recorder> kept = MakeRecorder("Kept", window);
    RunFrames();
    journal.clear();

    window->DestroyNode();
    // Destroy marks only the window. Its children are gathered at the end of the frame, so a child
    // moved out before then survives, still active, while the row left inside goes with its
    // parent.
    kept->GetNode().SetParent(nullptr);  // Rescued before the end of the frame.
    RunFrames();

    EXPECT_FALSE(window);
    EXPECT_FALSE(row);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsActiveAndEnabled());
    const std::vector<std::string> ending{"disable Window", "destroy Window", "disable Row", "destroy Row"};
    std::vector<std::string> seen;
    // The frame also notes its ordinary hooks, so only the ending ones are kept for the
    // comparison.
    for (const std::string& line : journal) {
        if (line.starts_with("disable") || line.starts_with("destroy")) seen.push_back(line);
    }
    EXPECT_EQ(seen, ending);
}

TEST_F(SceneTest, ADoomedNodeStillRunsItsHooksUntilTheEndOfTheFrame) {
    const Ref<Recorder> part = MakeRecorder("Part");
    RunFrames();
    part->onUpdate = [&] { part->DestroyNode(); };
    journal.clear();
    RunFrames();
    // Destroyed in its update, the part still gets its late hook, and only then is disabled and
    // destroyed. The next frame notes nothing at all.
    EXPECT_THAT(journal, testing::ElementsAre("fixed", "early", "update", "late", "disable Part", "destroy Part"));
    journal.clear();
    RunFrames();
    EXPECT_THAT(journal, testing::IsEmpty());
}

TEST_F(SceneTest, HooksRunInTheFrameOrder) {
    const Ref<Node> node = Make(R"(
<Node name="Body" with="Recorder Trigger" box="100,100">
  <Clip name="Pulse" length="1" auto="true">
    <Event time="0" name="Tick"/>
  </Clip>
</Node>)");
    EXPECT_THAT(journal, testing::ElementsAre("awake Body", "enable Body")) << "the creation hook runs in the factory";
    // Both boxes lie at the same place and overlap, which is what sets off the trigger in the
    // coming frame.
    Make(R"(<Collider name="Piece" body="true" box="10,10"/>)");
    const Ref<Recorder> recorder = node->GetComponent<Recorder>();
    recorder->Tweens().Delay(0, [] { Note("tween"); });
    // A routine runs to its first wait when started, so its first note falls before the journal is
    // cleared. Only the second one belongs to the frame being checked.
    recorder->StartCoroutine([]() -> Routine {
        Note("routine");
        co_await Wait::NextFrame();
        Note("routine");
        co_await Wait::EndOfFrame();
        Note("end of frame");
    });
    // Destroying the node during its update shows that the tween, animation event, routine, late
    // hook, drawing and end-of-frame wait all still come before its disable and destroy.
    recorder->onUpdate = [&] {
        recorder->onUpdate = nullptr;
        node->Destroy();
    };
    journal.clear();

    bool drawn = false;
    GetEngine().RunFrame([&] {
        Note("draw");
        drawn = true;
    });
    ASSERT_TRUE(drawn);
    EXPECT_THAT(journal,
                testing::ElementsAre("start Body", "fixed", "trigger", "early", "update", "tween", "event Tick",
                                     "routine", "late", "draw", "end of frame", "disable Body", "destroy Body"));
}

TEST_F(SceneTest, AnInactiveNodeGetsNoHooksAndStopsItsRoutines) {
    const Ref<Recorder> part = MakeRecorder("Part");
    int resumed = 0;
    part->StartCoroutine([&]() -> Routine {
        for (;;) {
            co_await Wait::NextFrame();
            ++resumed;
        }
    });
    RunFrames(2);
    EXPECT_EQ(resumed, 2);

    part->SetActive(false);
    // Drops the hooks of the first frames along with the disable note, so the journal must now
    // stay empty.
    journal.clear();
    RunFrames(2);
    EXPECT_EQ(resumed, 2);
    EXPECT_THAT(journal, testing::IsEmpty());

    part->SetActive(true);
    RunFrames();
    // Coming back brings a new enable, but no second awake or start.
    EXPECT_THAT(journal, testing::ElementsAre("enable Part", "fixed", "early", "update", "late"));
    EXPECT_EQ(resumed, 2) << "a routine stopped by deactivation stays stopped";
}

TEST_F(SceneTest, StartRunsOnceBeforeTheFirstUpdateEvenForPartsAddedMidFrame) {
    const Ref<Recorder> first = MakeRecorder("First");
    Ref<Recorder> second;
    // Made during the first part's update, the second gets its start only in the next frame. That
    // is after the journal is cleared, so the note must stand first, ahead of the fixed hook, and
    // appear once over two frames.
    first->onUpdate = [&] {
        first->onUpdate = nullptr;
        second = MakeRecorder("Second");
    };
    RunFrames();
    journal.clear();
    RunFrames(2);
    EXPECT_EQ(std::ranges::count(journal, "start Second"), 1);
    EXPECT_EQ(journal.front(), "start Second");
}

TEST_F(SceneTest, AFaultInAHookIsCountedAndTheFrameGoesOn) {
    const Ref<Recorder> broken = MakeRecorder("Broken");
    const Ref<Recorder> healthy = MakeRecorder("Healthy");
    // Using an empty Ref throws a Fault. The part is not switched off by it, so three frames count
    // three faults, while the other part still gets all three of its updates.
    broken->onUpdate = [] { Ref<Node>()->GetName(); };
    int updates = 0;
    healthy->onUpdate = [&] { ++updates; };
    RunFrames(3);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(Faults::Count(), 3);
    EXPECT_THAT(Faults::Last(), testing::HasSubstr("empty Ref"));
    Faults::Reset();
}

TEST_F(SceneTest, TransformsComposeAndReparentingCanKeepTheWorldPlace) {
    const Ref<Node> parent = Node::Create("Parent");
    parent->SetLocalPosition({100, 50});
    parent->SetLocalScale(2);
    parent->SetRotation(90);
    const Ref<Node> child = Node::Create("Child", parent);
    child->SetLocalPosition({10, 0});
    // The child's (10, 0) is scaled by 2 to (20, 0), turned by 90 degrees to (0, 20), then moved
    // by (100, 50), which gives (100, 70).
    EXPECT_NEAR(child->GetPosition().x, 100, 1e-3);
    EXPECT_NEAR(child->GetPosition().y, 70, 1e-3);

    // At the top there is no parent to supply the scale and turn, so they move into the child's
    // own values: 2 and 90.
    child->SetParentKeepingWorld(nullptr);
    EXPECT_NEAR(child->GetPosition().x, 100, 1e-3);
    EXPECT_NEAR(child->GetPosition().y, 70, 1e-3);
    EXPECT_NEAR(child->GetLocalScale().x, 2, 1e-4);
    EXPECT_NEAR(child->GetRotation(), 90, 1e-3);

    // Puts the child back below the parent, so that moving the parent under it would close a loop.
    // It is also the one child, at index 0, so index 1 is out of range.
    child->SetParent(parent);
    EXPECT_THROW(parent->SetParent(child), Fault) << "a node cannot go inside itself";
    EXPECT_THROW(parent->GetChild(1), Fault);
}

TEST_F(SceneTest, FindWalksNamesAndPaths) {
    // The two icons share a name and differ in x, 1 or 2, which tells which was found. One lies
    // two levels below the window, the other three.
    const Ref<Node> window = Make(R"(
<Node name="Window">
  <Node name="Row"><Node name="Icon" pos="1,0"/></Node>
  <Node name="Other"><Node name="Row"><Node name="Icon" pos="2,0"/></Node></Node>
</Node>)");
    EXPECT_EQ(window->Find("Icon")->GetLocalPosition().x, 1) << "the nearest comes first";
    EXPECT_EQ(window->Find("Other/Row/Icon")->GetLocalPosition().x, 2);
    EXPECT_FALSE(window->Find("Missing"));
    // A path fails as a whole when its last part is missing, even though the row itself exists.
    EXPECT_FALSE(window->Find("Row/Missing"));
    EXPECT_EQ(window->Find("Other/Row")->GetPath(), "Stage/UIRoot/Window/Other/Row");
}

TEST_F(SceneTest, TimeScaleSlowsGameTimeButNotRealTime) {
    const Ref<Recorder> part = MakeRecorder("Part");
    int gameTicks = 0, realTicks = 0;
    part->After(0.5f, [&] { ++gameTicks; });
    part->StartCoroutine([&]() -> Routine {
        co_await Wait::RealSeconds(0.5f);
        ++realTicks;
    });
    // At half speed, half a second of real time brings only 0.25 s of game time, so the real wait
    // ends and the game one does not. The second half brings game time to 0.5.
    Time::SetScale(0.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(realTicks, 1);
    EXPECT_EQ(gameTicks, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(gameTicks, 1);
    Time::SetScale(0);
    // Delta belongs to the frame already run, at scale 0.5; only the next frame gives 0.
    EXPECT_EQ(Time::Delta(), 0.5f * Time::Step) << "the scale takes effect with the next frame";
    RunFrames();
    EXPECT_EQ(Time::Delta(), 0);
}

struct AppListener : Component {
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
};

TEST_F(SceneTest, PauseReachesEveryActiveComponent) {
    Node::Create("A")->AddComponent<AppListener>();
    // Its component is disabled, so it must stay silent: one note for each change, not two.
    Node::Create("B")->AddComponent<AppListener>()->SetEnabled(false);
    GetEngine().SetPaused(true);
    GetEngine().SetPaused(false);
    EXPECT_THAT(journal, testing::ElementsAre("pause", "resume"));
}

// Runs without the scene fixture, because the engine itself has to end inside the test. For the
// same reason the journal is emptied by hand.
TEST(EngineTest, QuitReachesEveryActiveComponentAndTheSceneIsEmptyAfter) {
    journal.clear();
    // Declared outside the block, so the folder is still there while the engine shuts down.
    TemporaryFolder data;
    {
        Engine engine({.package = PackageFolder() / "en", .dataFolder = data.Path()});
        const Ref<Node> window = Node::Create("Window");
        window->AddComponent<AppListener>();
        Node::Create("Row", window)->AddComponent<Recorder>();
        engine.RunFrame();
        journal.clear();
    }
    // The listener notes only the quit and the recorder only its own ending, so the list shows
    // that quitting is announced before the scene is taken down.
    EXPECT_THAT(journal, testing::ElementsAre("quit", "disable Row", "destroy Row"));
    EXPECT_EQ(Scene::Root().GetChildCount(), 0);
    EXPECT_EQ(Faults::Count(), 0);
}

TEST_F(SceneTest, WhileAliveDropsCallsOnceItsObjectIsGone) {
    const Ref<Recorder> part = MakeRecorder("Part");
    int calls = 0;
    // The wrapped handler can be kept longer than the part. A call after the part has gone does
    // nothing and raises no fault, so the sum stays at 2 instead of reaching 7.
    std::function<void(int)> handler = part->WhileAlive([&](int step) { calls += step; });
    handler(2);
    part->DestroyNode();
    RunFrames();
    handler(5);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace Tolva
