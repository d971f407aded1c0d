// Templates: includes, styles, parameters, repeats, bound controls and copies.
#include "engine/assets/Package.h"
#include "engine/base/Strings.h"
#include "engine/scene/Control.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// Reads one text attribute, so that tests can see what styles and parameters made of it.
class Tag : public Component {
public:
    void Configure(const Attributes& attributes) override { attributes.Read("text", text); }
    // Carries over text that was changed after Configure, which the template alone could not give
    // back. The cast relies on being handed a component of the same type.
    void CopyStateFrom(const Component& original) override { text = static_cast<const Tag&>(original).text; }
    std::string text;
};
TOLVA_COMPONENT(Tag);

// Covers the three kinds of binding: Title must exist, Icon may be missing, and Stars gathers
// elements by their list attribute. The flag records what Awake saw, since a test can look only
// after Instantiate has returned.
class Card : public Component {
public:
    Control<Tag> Title{this, "Title"};
    Control<Node> Icon{this, "Icon", Optional};
    Controls<Tag> Stars{this, "Stars"};
    bool titleBoundAtAwake = false;
    void Awake() override { titleBoundAtAwake = static_cast<bool>(Title); }
};
TOLVA_COMPONENT(Card);

// A global, so it can still be read once the component is gone. It is not reset between tests: the
// tests that read it expect 0, as no routine may ever get as far as a step.
int configuredRoutineSteps = 0;

// Starts its work as soon as it reads its settings, before the subtree is complete.
class EagerCard : public Component {
public:
    // No test supplies this control, so binding fails after Configure may already have started the
    // routine.
    Control<Tag> Title{this, "Title"};
    void Configure(const Attributes&) override {
        StartCoroutine([]() -> Routine {
            for (;;) {
                co_await Wait::NextFrame();
                ++configuredRoutineSteps;
            }
        });
    }
};
TOLVA_COMPONENT(EagerCard);

// Makes a finished child while it reads its settings.
class BuildingCard : public Component {
public:
    // Missing in the test's template, so the card fails after its child, a collider with a body,
    // is already complete.
    Control<Tag> Title{this, "Title"};
    void Configure(const Attributes&) override {
        Templates::Instantiate(Templates::Parse(R"(<Collider body="true" box="10,10"/>)", "piece"), GetNode());
    }
};
TOLVA_COMPONENT(BuildingCard);

class TemplateTest : public EngineTest {
protected:
    // GoogleTest makes a new fixture for each test, so each one writes its own package and then
    // opens it. What a test writes later through Write is found too.
    TemplateTest() {
        Write("Styles", R"(<Styles>
  <Style name="Heading" text="heading" size="10,10"/>
  <Style name="Loud" style="Heading" text="LOUD"/>
</Styles>)");
        // The params attribute names the parameters with their defaults. In the repeat, $n counts
        // from 1 and $i from 0, so the three tags are Star1 "a0", Star2 "b1" and Star3 "c2".
        Write("Common/Badge", R"(<Node params="label=Title word=hello" with="Card">
  <Tag name="$label" text="$word"/>
  <Node name="Holder"><Slot/></Node>
  <Repeat each="a b c"><Tag name="Star$n" list="Stars" text="${each}$i"/></Repeat>
</Node>)");
        // Includes the same template in two ways: by an element named after the file, with word
        // changed and a child for the slot, and by an Include that keeps the default word. The
        // colour attribute on Styled is one that nothing reads.
        Write("Prefabs/Window", R"(<Node>
  <Badge name="First" word="bye"><Tag name="Inside" style="Loud" text="own"/></Badge>
  <Include template="Common/Badge" name="Second" label="Title" pos="5,6"/>
  <Tag name="Styled" style="Loud" colour="red"/>
  <Tag name="Kept" if="1"/><Tag name="Dropped" unless="1"/>
</Node>)");
        Package::Open(package_.Path(), Package::DataFolder());
    }

    void Write(std::string_view path, std::string_view xml) {
        Files::Write(package_.Path() / "Resources" / fmt::format("{}.xml", path), xml);
    }

    static std::string TextOf(const Ref<Node>& root, std::string_view path) { return root->Get<Tag>(path)->text; }

private:
    TemporaryFolder package_;
};

TEST_F(TemplateTest, IncludesStylesParametersAndRepeats) {
    const Ref<Node> window = Templates::Instantiate("Prefabs/Window");
    EXPECT_EQ(window->GetName(), "Window") << "the root is named after its file";
    EXPECT_EQ(TextOf(window, "First/Title"), "bye");
    EXPECT_EQ(TextOf(window, "Second/Title"), "hello");
    EXPECT_EQ(window->Find("Second")->GetLocalPosition(), Vec2(5, 6)) << "the including element overrides the root";
    EXPECT_TRUE(window->Find("First/Holder/Inside")) << "children go into the slot";
    // A bare name is looked for below the direct children too: Inside sits two levels down, in
    // First/Holder.
    EXPECT_EQ(TextOf(window, "Inside"), "own") << "the element's own attribute wins over its style";
    // Loud builds on Heading, which sets the text to "heading" first; Loud then replaces it.
    EXPECT_EQ(TextOf(window, "Styled"), "LOUD") << "a later style wins over the one it builds on";
    EXPECT_EQ(TextOf(window, "First/Star1"), "a0");
    EXPECT_EQ(TextOf(window, "First/Star3"), "c2");
    EXPECT_TRUE(window->Find("Kept"));
    EXPECT_FALSE(window->Find("Dropped"));
    // Unused attributes do not stop a template from loading: the same window was instantiated
    // above without a fault. They are reported only when asked for.
    EXPECT_THAT(Templates::UnusedAttributes(Templates::Load("Prefabs/Window")),
                testing::ElementsAre(testing::HasSubstr("Styled>: colour")))
        << "a misspelling is found";
}

TEST_F(TemplateTest, ControlsAreBoundBeforeAwakeAndListsKeepTemplateOrder) {
    const Ref<Card> card = Templates::Instantiate("Prefabs/Window")->Get<Card>("Second");
    EXPECT_TRUE(card->titleBoundAtAwake);
    EXPECT_EQ(card->Title->text, "hello");
    // An optional control that is absent reads as false and raises no fault.
    EXPECT_FALSE(card->Icon);
    ASSERT_EQ(card->Stars.size(), 3u);
    EXPECT_EQ(card->Stars[2]->text, "c2");
    EXPECT_THROW(card->Stars[3], Fault) << "a bad index throws";

    // The attribute Title="Heading" on the element sends the control named Title to the node named
    // Heading, although a node named Title exists. The list attribute takes several names, so the
    // last tag counts for Stars as well as Other.
    const Ref<Node> aliased = Make(R"(
<Node with="Card" Title="Heading">
  <Tag name="Title" text="not this"/><Tag name="Heading" text="this"/><Tag list="Stars Other"/>
</Node>)");
    EXPECT_EQ(aliased->GetComponent<Card>()->Title->text, "this") << "the element can point a control elsewhere";
    EXPECT_EQ(aliased->GetComponent<Card>()->Stars.size(), 1u);
}

TEST_F(TemplateTest, AMissingControlNamesTheTemplateAndTheControl) {
    Write("Prefabs/Broken", R"(<Node with="Card"><Tag name="Star" list="Stars"/></Node>)");
    // Caught by hand and not with EXPECT_THROW, because the message itself is checked: it has to
    // name the template, the control and the component.
    try {
        Templates::Instantiate("Prefabs/Broken");
        ADD_FAILURE() << "a missing control must throw";
    } catch (const Fault& fault) {
        EXPECT_THAT(fault.what(), testing::AllOf(testing::HasSubstr("Prefabs/Broken"), testing::HasSubstr("\"Title\""),
                                                 testing::HasSubstr("Card")));
    }
    EXPECT_FALSE(Scene::Root().Find("Broken")) << "a subtree that cannot be completed leaves nothing behind";
}

// The same binding rules for a component added from code: a failed AddComponent must take the
// component off the node again and leave nothing of it running.
TEST_F(TemplateTest, AComponentAddedWithoutItsControlsIsNotLeftHalfMade) {
    const Ref<Node> bare = Node::Create("Bare");
    try {
        bare->AddComponent<Card>();
        ADD_FAILURE() << "bound a control that is not there";
    } catch (const Fault& fault) {
        EXPECT_THAT(fault.what(), testing::HasSubstr("\"Title\""));
    }
    EXPECT_FALSE(bare->GetComponent<Card>());
    EXPECT_THROW(bare->AddComponent<EagerCard>(), Fault);
    RunFrames(2);
    EXPECT_EQ(configuredRoutineSteps, 0);
    // With Title now present, Stars is the one thing still lacking. A node named Star is not
    // enough to fill the list.
    Node::Create("Title", bare)->AddComponent<Tag>();
    Node::Create("Star", bare)->AddComponent<Tag>();
    EXPECT_THROW(bare->AddComponent<Card>(), Fault) << "Stars are found by their list attribute, which code lacks";
}

TEST_F(TemplateTest, ASubtreeThatCannotBeCompletedLeavesNoRoutineRunning) {
    Write("Prefabs/Eager", R"(<Node with="EagerCard"/>)");
    EXPECT_THROW(Templates::Instantiate("Prefabs/Eager"), Fault);
    RunFrames(3);
    EXPECT_EQ(configuredRoutineSteps, 0);

    Write("Prefabs/Building", R"(<Node with="BuildingCard"/>)");
    EXPECT_THROW(Templates::Instantiate("Prefabs/Building"), Fault);
    // A trigger over the middle of the scene would run into a body left there by the finished
    // child; no fault may come of it within two frames.
    Make(R"(<Trigger box="1000,1000"/>)");
    RunFrames(2);
    EXPECT_EQ(Faults::Count(), 0) << "the finished child left no body behind: " << Faults::Last();
}

TEST_F(TemplateTest, MalformedTemplatesNameTheirFileAndLeaveNothingBehind) {
    struct Case {
        const char* xml;  // SELF stands for the template's own path.
        const char* says;
    };
    const std::vector<Case> cases{
        {"<Node><Tag></Node>", ".xml"},
        {R"(<Node><Unknown/></Node>)", "Common/Unknown"},
        {R"(<Node><Tag text="$nothing"/></Node>)", "$nothing"},
        {R"(<Node><Tag style="Missing"/></Node>)", "Missing"},
        {R"(<Node><Include template="SELF"/></Node>)", "includes itself"},
        {R"(<Node><Include template="../../../etc/passwd"/></Node>)", "not a path inside"},
        {R"(<Node pos="1,x"/>)", "<Node >"},
        {R"(<Node layer="Sky"/>)", "Sky"},
        {R"(<Node><Camera layers="UI Sky"/></Node>)", "Sky"},
        {R"(<Node active="maybe"/>)", "maybe"},
        {R"(<Node><Clip name="A" layer="99"/></Node>)", "layer"},
        {R"(<Node><Repeat count="100000"><Node/></Repeat></Node>)", "count"},
        {R"(<Node><Clip name="A"><Track property="pos" keys="zero"/></Clip></Node>)", "keys"},
    };
    // Each case gets a path of its own, so finding that path in the message proves that the fault
    // names the right file. In the case that includes itself, SELF becomes the same path.
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string path = fmt::format("Prefabs/Bad{}", i);
        Write(path, Replace(cases[i].xml, "SELF", path));
        try {
            Templates::Instantiate(path);
            ADD_FAILURE() << cases[i].xml << " was taken";
        } catch (const Fault& fault) {
            EXPECT_THAT(fault.what(), testing::HasSubstr(path)) << cases[i].xml;
            EXPECT_THAT(fault.what(), testing::HasSubstr(cases[i].says)) << cases[i].xml;
        }
    }
    // After all these failures the root still has the stage as its only child, so no half-built
    // subtree was left in the scene.
    EXPECT_EQ(Scene::Root().Find("Stage")->GetSiblingIndex(), 0);
    EXPECT_EQ(Scene::Root().GetChildCount(), 1);
    EXPECT_THROW(Templates::Parse("<Node", "Bundled.xml"), Fault);
    // The nesting is well formed, 100000 levels opened and closed, so depth is the only reason to
    // refuse it.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<Node>";
    for (int i = 0; i < 100000; ++i) deep += "</Node>";
    EXPECT_THROW(Templates::Parse(deep, "Deep.xml"), Fault) << "depth is bounded before the stack runs out";
}

// Such a template instantiates without complaint, and the fault comes only when the clip is
// played. One track names a node that does not exist, the other a property that a plain node does
// not have.
TEST_F(TemplateTest, AClipWhoseTrackFindsNoTargetIsAFaultNamingTheFileWhenPlayed) {
    for (const char* track : {R"(target="None" property="x")", R"(property="color")"}) {
        // The length of the track text serves as a unique suffix: 26 for the first and 16 for the
        // second, giving Moving26 and Moving16.
        const std::string path = fmt::format("Prefabs/Moving{}", std::strlen(track));
        Write(path, fmt::format(R"(<Node><Clip name="A"><Track {} keys="0: 1"/></Clip></Node>)", track));
        const Ref<Node> made = Templates::Instantiate(path);
        // Guard turns the thrown fault into a recorded one, so its count and text can be read
        // afterwards.
        Faults::Guard([&] { made->GetComponent<Animator>()->Play("A"); });
        EXPECT_EQ(Faults::Count(), 1);
        EXPECT_THAT(Faults::Last(), testing::HasSubstr(path + ".xml")) << track;
        // Clearing the record first shows that the next frame adds no further fault for the clip
        // that failed to start.
        Faults::Reset();
        GetEngine().RunFrame();
        EXPECT_EQ(Faults::Count(), 0);
    }
}

TEST_F(TemplateTest, ACopyBindsItsControlsInsideItselfAndTakesThePresentState) {
    const Ref<Node> window = Templates::Instantiate("Prefabs/Window");
    const Ref<Card> original = window->Get<Card>("Second");
    // Changes made after instantiation, which a copy built afresh from the template would miss.
    original->Title->text = "changed";
    original->Stars[0]->GetNode().SetActive(false);
    // Destroy takes effect at the end of the frame and no frame runs before the clone, so the copy
    // has to pass over a node that is still in the tree.
    Node::Create("Transient", original->GetNode())->Destroy();

    const Ref<Card> copy = Clone(original);
    EXPECT_EQ(copy->GetNode().GetParent(), window) << "beside the original";
    EXPECT_EQ(copy->GetNode().GetSiblingIndex(), window->GetChildCount() - 1);
    EXPECT_TRUE(copy->Title->GetNode().IsInside(copy->GetNode())) << "references point into the copy";
    EXPECT_EQ(copy->Title->text, "changed");
    ASSERT_EQ(copy->Stars.size(), 3u);
    EXPECT_TRUE(copy->Stars[0]->GetNode().IsInside(copy->GetNode()));
    EXPECT_FALSE(copy->Stars[0]->GetNode().IsActiveSelf());
    EXPECT_FALSE(copy->GetNode().Find("Transient")) << "what is being destroyed is not copied";
    // The position came from the attribute on the Include, not from the badge template, and the
    // copy has it too.
    EXPECT_EQ(copy->GetNode().GetLocalPosition(), Vec2(5, 6));

    // The second argument is the new parent. Title lies inside Second, so the copy would become
    // part of what is being copied.
    EXPECT_THROW(Clone(window->Find("Second"), window->Find("Second/Title")), Fault) << "no copy into itself";
    const Ref<Node> placed = Clone(window->Find("First"), window->Find("Styled"));
    EXPECT_EQ(placed->GetParent(), window->Find("Styled"));
}

}  // namespace
}  // namespace Tolva
