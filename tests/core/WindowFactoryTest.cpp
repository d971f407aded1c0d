// Windows made from their templates, the reporting channel, and hanging nodes under one another.
#include "core/system/SuperBoxMessageWindow.h"
#include "core/ui/SceneUtils.h"
#include "engine/scene/Layers.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

using WindowFactoryTest = EngineTest;

TEST_F(WindowFactoryTest, AWindowIsBoundAndRecordedOncePerKind) {
    const Ref<SuperBoxMessageWindow> first = SceneUtils::NEWNEW<SuperBoxMessageWindow>();
    ASSERT_TRUE(first);
    // Container is set to the window itself by the creation hook, so a caller can use it as soon
    // as the factory returns.
    EXPECT_EQ(first->Container, Ref<Canvas>(first)) << "the creation hook ran inside the factory";
    const Ref<SuperBoxMessageWindow> second = SceneUtils::NEWNEW<SuperBoxMessageWindow>();
    RunFrames();
    // A Ref turns false once its object is destroyed, even though this variable still holds it.
    // The check comes after a frame has run.
    EXPECT_FALSE(first) << "recording a second of the kind removes the first";
    EXPECT_TRUE(second);
}

TEST_F(WindowFactoryTest, TheLastHandlerHearsAnEmptyRecord) {
    const Ref<SuperBoxMessageWindow> box = SceneUtils::NEW<SuperBoxMessageWindow>();
    std::vector<std::string> heard;
    box->ReportTo(box, [&](const DPSelectedItemEventArgs&) { heard.push_back("first"); });
    // A second ReportTo replaces the handler set before; it does not add to it.
    box->ReportTo(box, [&](const DPSelectedItemEventArgs& args) {
        heard.push_back("second");
        EXPECT_EQ(args.IDType, 0);
        EXPECT_EQ(args.GoodsID, 0);
        EXPECT_TRUE(args.Text.empty() && args.Desc.empty());
        EXPECT_FALSE(args.isTrue || args.obj.has_value() || args.Callback);
    });
    // Only the kind of event is given, so every other field of the record arrives at its default.
    // The handler runs before Raise returns, with no frame in between.
    box->Raise(SuperBoxEvent::Ok);
    EXPECT_THAT(heard, testing::ElementsAre("second"));
}

TEST_F(WindowFactoryTest, AChildKeepsItsPlaceAndTakesItsParentsLayerAlone) {
    const Ref<Node> parent = Node::Create("Parent");
    parent->SetLayer(Layers::UI);
    const Ref<Node> child = Node::Create("Child");
    child->SetLocalPosition({30, 40});
    const Ref<Node> grandchild = Node::Create("Grandchild", child);
    // The grandchild gets a layer different from both others, so a layer passed down the whole
    // branch would be noticed.
    grandchild->SetLayer(Layers::Effects);
    SceneUtils::AddChild(parent, child, true);
    EXPECT_EQ(child->GetParent(), parent);
    // The local position stays 30, 40 under the new parent.
    EXPECT_EQ(child->GetLocalPosition(), Vec2(30, 40));
    EXPECT_EQ(child->GetLayer(), Layers::UI);
    EXPECT_EQ(grandchild->GetLayer(), Layers::Effects);
    // A null child must be accepted; nothing is compared afterwards, so the call itself is the
    // check.
    SceneUtils::AddChild(parent, nullptr, true);
}

}  // namespace
}  // namespace Tolva
