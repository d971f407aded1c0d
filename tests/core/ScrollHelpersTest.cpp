// The bar of a recycled list, the paged carousel and the snapping list.
#include "core/widgets/MyScrollBar.h"
#include "core/widgets/UIFirstOnChild.h"
#include "core/widgets/WidgetScrollScale.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UIRoot.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// Three scrolling helpers are built from small pieces of markup and driven by moving the content,
// dragging or clicking. The checks are made after enough frames for glides to settle, or after
// very few when the glide itself is tested. The two makers below give lists whose sizes are easy
// to reckon with.
class ScrollHelpersTest : public EngineTest {
protected:
    Ref<MyScrollBar> MakeBar(int items);
    Ref<UIFirstOnChild> MakeSnappingList(std::string_view settings);
};

// A vertical list of 100-unit rows in a view of 400.
Ref<MyScrollBar> ScrollHelpersTest::MakeBar(int items) {
    const Ref<Node> node = Make(fmt::format(R"(<MyScrollBar itemSize="100" ItemNum="{}">
        <ScrollView name="ScrollView" size="300,400"/>
        <ScrollBar name="ScrollBar" vertical="true" size="40,400" pos="200,0"/>
      </MyScrollBar>)",
                                            items));
    return node->GetComponent<MyScrollBar>();
}

// Ten rows of 100 make a content of 1000 in a view of 400. The bar's handle is therefore 400 /
// 1000 = 0.4 of its length, and the content can travel 1000 - 400 = 600 units. A move of 300 is
// half of that, and a bar value of 1 brings the content to 600.
TEST_F(ScrollHelpersTest, TheBarFollowsTheContentAndTheContentTheBar) {
    const Ref<MyScrollBar> bar = MakeBar(10);
    RunFrames();
    const Ref<ScrollBar> scrollBar = bar->GetNode().Get<ScrollBar>("ScrollBar");
    const Ref<ScrollView> view = bar->GetNode().Get<ScrollView>("ScrollView");
    EXPECT_FLOAT_EQ(bar->GetLength(), 1000);
    EXPECT_FLOAT_EQ(scrollBar->GetBarSize(), 0.4f);
    // The list has no real rows to measure, so the bounds are given by hand: 1000 high, with the
    // top at the view's upper edge of 200.
    view->SetContentBounds(Rect{{-150, -800}, {150, 200}});
    view->MoveRelative({0, 300});
    RunFrames();
    EXPECT_FLOAT_EQ(scrollBar->GetValue(), 0.5f);
    bar->ChangeScrollBarValue(1);
    // A change of the bar starts a glide and not a jump, so the content needs time to arrive.
    RunSeconds(2);
    EXPECT_NEAR(view->GetLocalPosition().y, 600, 1);
}

TEST_F(ScrollHelpersTest, TheBarLeavesTheListsMovesToItsRowsAndCatchesUpWithACoast) {
    const Ref<MyScrollBar> bar = MakeBar(10);
    const Ref<ScrollView> view = bar->GetNode().Get<ScrollView>("ScrollView");
    // The rows of a recycled list are laid out again on every move.
    int moves = 0;
    // Set before the first frame, so that a bar which claimed the same callback when it starts
    // would replace this one and leave the count at 0.
    view->SetOnMove([&] { ++moves; });
    RunFrames();
    view->SetContentBounds(Rect{{-150, -800}, {150, 200}});
    view->MoveRelative({0, 300});
    EXPECT_EQ(moves, 1);
    // Starts a coast, which moves the content in later frames without a call from here. The bar
    // must read the position after that move, or its value would lag a frame behind position /
    // 600.
    view->Scroll(-1);
    RunFrames();
    const Ref<ScrollBar> scrollBar = bar->GetNode().Get<ScrollBar>("ScrollBar");
    EXPECT_GT(view->GetLocalPosition().y, 300);
    EXPECT_FLOAT_EQ(scrollBar->GetValue(), view->GetLocalPosition().y / 600);
}

TEST_F(ScrollHelpersTest, ANewStrengthReachesTheGlideUnderWay) {
    const Ref<MyScrollBar> bar = MakeBar(10);
    RunFrames();
    const Ref<ScrollView> view = bar->GetNode().Get<ScrollView>("ScrollView");
    view->SetContentBounds(Rect{{-150, -800}, {150, 200}});
    bar->ChangeScrollBarValue(1);
    RunFrames();
    // The content must still be on its way here, or the new strength would have no glide to act
    // on.
    ASSERT_LT(view->GetLocalPosition().y, 300) << "a strength of 10 takes its time";
    bar->SetStrength(1000);
    // Two frames are enough at a strength of 1000. If the glide had kept its first strength, the
    // content would still be far from 600.
    RunFrames(2);
    EXPECT_NEAR(view->GetLocalPosition().y, 600, 1);
}

// Three rows make 300 in a view of 400, so nothing is left to scroll. The value stays 0 both after
// the start and after an explicit update.
TEST_F(ScrollHelpersTest, AListThatFitsHidesItsBarAtTheTop) {
    const Ref<MyScrollBar> bar = MakeBar(3);
    RunFrames();
    const Ref<ScrollBar> scrollBar = bar->GetNode().Get<ScrollBar>("ScrollBar");
    EXPECT_FALSE(scrollBar->IsActiveSelf());
    EXPECT_EQ(scrollBar->GetValue(), 0);
    bar->UpdateScrollbar();
    EXPECT_EQ(scrollBar->GetValue(), 0) << "no division by nothing when the content fits exactly";
}

TEST_F(ScrollHelpersTest, RowsOfSeveralCountWholeRows) {
    const Ref<MyScrollBar> bar = MakeBar(7);
    bar->RowNum = 2;
    // Init works out the length from RowNum, so it has to run after the change. Seven items at two
    // to a row need four rows, the last half empty: 4 * 100 = 400.
    bar->Init();
    EXPECT_FLOAT_EQ(bar->GetLength(), 400);
}

// Pages are 200 wide and IDType counts them from 1. SetPos notes where a drag begins; the position
// is then changed by hand, and the carousel settles by the direction of the move.
TEST_F(ScrollHelpersTest, ACarouselStepsOnePageADragAndSettlesOnIt) {
    const Ref<Node> strip = Make(R"(<Panel clip="true" size="200,300"><WidgetScrollScale canReturn="true">
        <Grid name="uigrid" cell="200,0"><Node/><Node/><Node/><Node/><Node/></Grid>
      </WidgetScrollScale></Panel>)");
    const Ref<WidgetScrollScale> carousel = strip->GetComponentInChildren<WidgetScrollScale>();
    carousel->Init();
    std::vector<int> reported;
    carousel->ReportTo(carousel, [&](const DPSelectedItemEventArgs& args) { reported.push_back(args.IDType); });
    carousel->SetPos();
    // From 0 to -150 is a move to the left, so the carousel goes on to the second page, at -200.
    carousel->SetLocalPosition({-150, carousel->GetLocalPosition().y});
    RunSeconds(2);
    EXPECT_THAT(reported, testing::ElementsAre(2));
    EXPECT_NEAR(carousel->GetLocalPosition().x, -200, 0.5f);
    const Ref<Node> cells = carousel->GetNode().Find("uigrid");
    EXPECT_NEAR(cells->Children()[1]->GetLocalScale().x, 1.2f, 0.01f) << "the middle cell grows";
    EXPECT_NEAR(cells->Children()[0]->GetLocalScale().x, 1.0f, 0.01f);

    carousel->SetPos();
    // The same position of -150 is now reached from -200, a move of 50 to the right. The nearest
    // page would still be the second, but the direction leads back to the first.
    carousel->SetLocalPosition({-150, carousel->GetLocalPosition().y});
    RunSeconds(2);
    EXPECT_THAT(reported, testing::ElementsAre(2, 1)) << "dragged right, back to the first page";
}

TEST_F(ScrollHelpersTest, LettingGoSnapsTheNearestItemToTheLeftEdge) {
    const Ref<Node> list = Make(R"(<ScrollView horizontal="true" size="400,200">
        <UIFirstOnChild><Node pos="-190,0"/><Node pos="10,0"/><Node pos="210,0"/></UIFirstOnChild>
      </ScrollView>)");
    const Ref<UIFirstOnChild> snap = list->GetComponentInChildren<UIFirstOnChild>();
    RunSeconds(2);
    const Ref<Node> second(*snap->GetNode().Children()[1]);
    // The list picks an item at its start, with no drag. The item at 10 is the nearest to the
    // edge, so it is the one that moves there.
    ASSERT_EQ(snap->centeredObject(), second);
    // The edge lies a little inside the panel: 0.15 world units.
    const float edge = -200 + UIFirstOnChild::EdgeShift / UIRoot::Scale;
    // The list is moved by the distance from the item's own place, 10, to the edge, rounded to a
    // whole unit.
    EXPECT_NEAR(list->GetLocalPosition().x, RoundHalfEven(edge - 10), 1);
}

// Three items 200 apart, the first of which the list snaps to at the start.
Ref<UIFirstOnChild> ScrollHelpersTest::MakeSnappingList(std::string_view settings) {
    // The settings are put into the tag as attributes, so an empty string leaves the defaults.
    return Make(fmt::format(R"(<ScrollView horizontal="true" size="400,200">
        <UIFirstOnChild {}><Node pos="-50,0"/><Node pos="150,0"/><Node pos="350,0"/></UIFirstOnChild>
      </ScrollView>)",
                            settings))
        ->GetComponentInChildren<UIFirstOnChild>();
}

// Items lie 200 apart, so a drag of 60 alone leaves the first one nearest. With a threshold of 40
// it is long enough to move on to the neighbour, while 30 is not, and the sign of the threshold
// makes no difference. A drag to the right looks for the item before the first: there is none, so
// the first stays, unless wrap leads round to the last.
TEST_F(ScrollHelpersTest, ALongDragMovesOnToTheNeighbourOfTheSnappedItem) {
    struct Case {
        std::string_view settings;
        float drag;  // To the right.
        int snapped;
    };
    for (const Case& c :
         {Case{"", -60, 0}, Case{R"(nextPageThreshold="40")", -60, 1}, Case{R"(nextPageThreshold="40")", -30, 0},
          Case{R"(nextPageThreshold="-40")", -60, 1}, Case{R"(nextPageThreshold="40")", 60, 0},
          Case{R"(nextPageThreshold="40" wrap="true")", 60, 2},
          Case{R"(nextPageThreshold="40" wrap="true")", -60, 1}}) {
        SCOPED_TRACE(fmt::format("{} dragged {}", c.settings, c.drag));
        const Ref<UIFirstOnChild> snap = MakeSnappingList(c.settings);
        RunSeconds(2);
        const auto& items = snap->GetNode().Children();
        // Every case must start from the first item, since the expected neighbour is counted from
        // it.
        ASSERT_EQ(snap->centeredObject(), Ref<Node>(*items[0]));
        Drag({0, 0}, {c.drag, 0}, 30);
        EXPECT_EQ(snap->centeredObject(), Ref<Node>(*items[c.snapped]));
        // The whole list goes before the next case, so that the next drag can't land on the old
        // one.
        snap->GetNode().GetParent()->Destroy();
        RunFrames();
    }
}

TEST_F(ScrollHelpersTest, ATapOrLettingGoOfTheBarSnapsAgain) {
    const Ref<Node> list = Make(R"(<Node>
        <ScrollView horizontal="true" size="400,200" bar="Bar">
          <UIFirstOnChild><Node pos="-50,0"/><Node pos="150,0"/><Node pos="350,0"/></UIFirstOnChild>
        </ScrollView>
        <ScrollBar name="Bar" size="400,40" pos="0,-150"/>
      </Node>)");
    const Ref<UIFirstOnChild> snap = list->GetComponentInChildren<UIFirstOnChild>();
    const Ref<ScrollView> view = list->GetComponentInChildren<ScrollView>();
    // The bounds are 900 wide in a view of 400, so the content can travel 500 to the left.
    view->SetContentBounds(Rect{{-200, -100}, {700, 100}});
    RunSeconds(2);
    const auto& items = snap->GetNode().Children();
    ASSERT_EQ(snap->centeredObject(), Ref<Node>(*items[0]));

    // Moved 150 to the left, the first item is 150 from the edge and the second, 200 further
    // along, only 50. The tap makes the list pick again, and the second wins.
    view->MoveRelative({-150, 0});
    Click({0, 0});  // Too short to drag.
    EXPECT_EQ(snap->centeredObject(), Ref<Node>(*items[1]));
    RunSeconds(2);

    // At the end of the bar the content is shifted by -500, which puts the items at -550, -350 and
    // -150. The third is then the nearest to the edge.
    Click({199, -150});  // The end of the bar shows the end of the content.
    EXPECT_EQ(snap->centeredObject(), Ref<Node>(*items[2]));
}

TEST_F(ScrollHelpersTest, ContentStillCoastingSnapsToWhereItIsGoing) {
    const Ref<UIFirstOnChild> snap = MakeSnappingList("");
    RunSeconds(2);
    const Ref<ScrollView> view = snap->GetNode().GetParent()->GetComponent<ScrollView>();
    const auto& items = snap->GetNode().Children();
    // Coasting to the left at 120000 units a second carries the content 13333 units further, and the pick a
    // hundredth of that: past the middle between the first item, at the edge, and the second, 200 along.
    view->Scroll(-200);
    // No frame runs between the push and the pick, so the content hasn't moved yet and its speed
    // alone decides.
    snap->Recenter();
    EXPECT_EQ(snap->centeredObject(), Ref<Node>(*items[1]));
    // Half the speed carries the pick about 67 units, short of the 100 that mark the middle.
    view->Scroll(-100);
    snap->Recenter();
    EXPECT_EQ(snap->centeredObject(), Ref<Node>(*items[0])) << "half as fast falls short of the middle";
}

TEST_F(ScrollHelpersTest, SnappingWithoutAScrollViewSwitchesItselfOff) {
    const Ref<UIFirstOnChild> snap = Make("<UIFirstOnChild><Node/></UIFirstOnChild>")->GetComponent<UIFirstOnChild>();
    // The missing scroll view is noticed when the component starts, so a frame has to run first.
    RunFrames();
    EXPECT_FALSE(snap->IsEnabled());
}

}  // namespace
}  // namespace Tolva
