// The recycling list: a few rows stand for a list of any length, refilled by their owner as they wrap around.
#include "core/widgets/LoopScrollView.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// A row that remembers which item it was last filled with, so a test can compare that with the
// item its place calls for.
class NumberRow final : public LoopScrollViewItem {
public:
    void SetData(int index, const std::any&) override {
        shown = index;
        // The rows of ListXml have no label, so the text is set only in the test that builds the
        // common list.
        if (text) text->SetText(fmt::format("Row {}", index + 1));
    }
    // -1 marks a row that was never filled, which 0 could not, being the first item.
    int shown = -1;

private:
    Control<Label> text{this, "Text", Optional};
};
TOLVA_COMPONENT(NumberRow);

// Rows of 100 in a view of 300, a pool of four, and a bar beside the view.
constexpr std::string_view ListXml = R"(
<LoopScrollView>
  <ScrollView name="ScrollView" size="400,300">
    <Grid name="GridRoot" cell="0,100" columns="1" pos="0,100">
      <NumberRow/><NumberRow/><NumberRow/><NumberRow/>
    </Grid>
  </ScrollView>
  <ScrollBar name="scrollBar" with="Button" vertical="true" size="40,300" pos="240,0"/>
</LoopScrollView>)";

class LoopScrollViewTest : public EngineTest {
protected:
    // The owner's part: the first rows, then every refill.
    Ref<LoopScrollView> MakeList(int count) {
        list = Make(ListXml)->GetComponent<LoopScrollView>();
        rows = list->GetNode().GetComponentsInChildren<NumberRow>();
        // The first rows are filled here and not through a report, so requests holds refills only.
        // Slots beyond a short list stay unfilled.
        for (int slot = 0; slot < std::ssize(rows); ++slot) {
            if (slot < count) rows[slot]->SetData(slot, {});
        }
        // IDType is the slot in GetItemLists and GoodsID the item to show there. The slots are
        // already in their new order when the report comes: after one row of scrolling, slot 3 is
        // the row that has just left the top.
        list->ReportTo(list, [this](const DPSelectedItemEventArgs& args) {
            requests.emplace_back(args.IDType, args.GoodsID);
            list->GetItemLists()[args.IDType]->SetData(args.GoodsID, {});
        });
        list->InitLoopScrollViewItem(rows);
        list->SetDataCount(count);
        RunFrames();
        return list;
    }

    ScrollView& View() { return *list->GetNode().Get<ScrollView>("ScrollView"); }

    // Every row shows the item that its place in the list stands for.
    void ExpectRightRows() {
        // Goes by GetItemLists, which follows the order on screen, and not by rows, which keeps
        // the order of creation. With an upper index of 1, slot 3 must show item 4 at y = -400. It
        // checks every slot, so it suits only lists that fill the pool.
        const auto& slots = list->GetItemLists();
        for (int slot = 0; slot < std::ssize(slots); ++slot) {
            const int index = list->GetUpIndex() + slot;
            EXPECT_EQ(slots[slot].As<NumberRow>()->shown, index) << "slot " << slot;
            EXPECT_FLOAT_EQ(slots[slot]->GetLocalPosition().y, -100.0f * index) << "slot " << slot;
        }
    }

    Ref<LoopScrollView> list;
    std::vector<Ref<NumberRow>> rows;
    std::vector<std::pair<int, int>> requests;
};

TEST_F(LoopScrollViewTest, ARowThatLeavesTheTopIsRefilledAtTheBottomAndBack) {
    MakeList(10);
    View().MoveRelative({0, 100});
    EXPECT_THAT(requests, testing::ElementsAre(std::pair(3, 4)));
    EXPECT_FLOAT_EQ(rows[0]->GetLocalPosition().y, -400);
    ExpectRightRows();
    // Scrolling back turns the same row round again: it returns to slot 0 and is refilled with
    // item 0.
    View().MoveRelative({0, -100});
    EXPECT_THAT(requests, testing::ElementsAre(std::pair(3, 4), std::pair(0, 0)));
    ExpectRightRows();
}

TEST_F(LoopScrollViewTest, TheBottomStopsTheRecycling) {
    MakeList(10);
    // Ten rows of 100 less the view of 300 leave 700 to scroll.
    EXPECT_FLOAT_EQ(list->GetEndPositionY(), 700);
    // Nine steps go 900, past that end. The pool already shows items 0 to 3, so six refills, for
    // items 4 to 9, are all there can be.
    for (int step = 0; step < 9; ++step) View().MoveRelative({0, 100});
    EXPECT_EQ(list->GetDownIndex(), 9);
    EXPECT_EQ(requests.size(), 6u);
    ExpectRightRows();
}

TEST_F(LoopScrollViewTest, ShortAndEmptyListsNeverRecycle) {
    // Three rows of 100 fill the view of 300 exactly, so there is no distance to scroll and the
    // fourth row of the pool stays hidden.
    MakeList(3);
    View().MoveRelative({0, 150});
    EXPECT_THAT(requests, testing::IsEmpty());
    EXPECT_FALSE(rows[3]->IsActiveSelf());
    EXPECT_FLOAT_EQ(list->GetNode().Get<ScrollBar>("scrollBar")->GetValue(), 0)
        << "a list that fits has its bar at the top, not a division by nothing";

    list->SetDataCount(0);
    EXPECT_FALSE(list->GetNode().Get<ScrollBar>("scrollBar")->IsActiveSelf());
}

TEST_F(LoopScrollViewTest, AnAddedItemTakesTheFirstHiddenRow) {
    MakeList(2);
    const Ref<LoopScrollViewItem> row = list->AddLoopData();
    ASSERT_TRUE(row);
    EXPECT_EQ(row, Ref<LoopScrollViewItem>(rows[2]));
    // Items count from 0, so the third item has index 2.
    EXPECT_EQ(row->CurIndex, 2);
    EXPECT_FALSE(rows[3]->IsActiveSelf());
    EXPECT_EQ(list->GetDataCount(), 3);
}

TEST_F(LoopScrollViewTest, AThousandRowsScrollByDragAndByBar) {
    MakeList(1000);
    // The drag covers 230, a little over two rows, so the test asks only for an upper index above
    // 1 and leaves the exact resting place open.
    Drag({0, -100}, {0, 130}, 10);
    RunSeconds(2);
    EXPECT_GT(list->GetUpIndex(), 1);
    ExpectRightRows();

    // The bar is 300 high and centred on 0, so its top is at 150 and -75 lies 225 below it.
    Click({240, -75});  // Three quarters down the bar.
    RunFrames();
    const float value = list->GetNode().Get<ScrollBar>("scrollBar")->GetValue();
    EXPECT_GT(value, 0.6f);
    // The view must agree with the value the bar really took, whatever that is. At 0.75 it would
    // stand at 0.75 * 99700 = 74775, with row 747 at the top; the tolerance of 1.01 rows allows
    // for the fraction dropped from the index.
    EXPECT_NEAR(View().GetLocalPosition().y, value * (100000 - 300), 1);
    EXPECT_NEAR(list->GetUpIndex(), value * (100000 - 300) / 100, 1.01);
    ExpectRightRows();
}

TEST_F(LoopScrollViewTest, TheCommonListShowsTheRowsItStandsFor) {
    const Ref<Node> window = Make(R"(<Popup size="1000,1300" title="" close="">
        <LoopList pitch="150" size="900,1050"><Repeat count="8">
          <NumberRow with="Sprite" sprite="CommonAtlas/row" size="820,130"><Label name="Text" style="Body"/></NumberRow>
        </Repeat></LoopList></Popup>)");
    list = window->GetComponentInChildren<LoopScrollView>();
    // Matches the eight rows that the layout repeats: seven of pitch 150 fill the height of 1050,
    // and one is spare.
    list->ItemNumber = 8;
    rows = list->GetNode().GetComponentsInChildren<NumberRow>();
    for (int slot = 0; slot < std::ssize(rows); ++slot) rows[slot]->SetData(slot, {});
    list->ReportTo(list, [this](const DPSelectedItemEventArgs& args) {
        list->GetItemLists()[args.IDType]->SetData(args.GoodsID, {});
    });
    list->InitLoopScrollViewItem(rows);
    list->SetDataCount(1000);
    RunSeconds(1);
    // A single jump over 500 whole rows and 40 of the next, so item 500 is cut by the upper edge
    // and still counts as the top row.
    View().MoveRelative({0, 150 * 500 + 40});
    RunFrames();
    EXPECT_EQ(list->GetUpIndex(), 500);
    EXPECT_EQ(list->GetItemLists()[0].As<NumberRow>()->shown, 500);
    const std::filesystem::path shot = BuildFolder() / "shots/loop-list.png";
    // The folder may not exist yet in a fresh build. The picture is only saved; no check compares
    // it.
    std::filesystem::create_directories(shot.parent_path());
    Renderer::SaveScreenshot(shot);
}

}  // namespace
}  // namespace Tolva
