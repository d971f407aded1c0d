// The goods tooltip: which bubble shows for which kind and half of the screen, how a bundle bubble grows, and that
// only one is open at a time.
#include "core/Global.h"
#include "core/Super.h"
#include "core/widgets/CommonItem.h"
#include "tests/game/RoadTest.h"
#include "windows/dialogs/OnClickWindow.h"

namespace Tolva {
namespace {

constexpr int ClaimedText = 6263;
constexpr int WoodenChest = 100001, SilverChest = 100002, GoldenChest = 100003;  // Two, three and four goods.
constexpr int Hammer = 900004, EndlessStamina = 2;

// Open puts a fresh item on the stage and asks for its tooltip, Shown and BgSize read the open
// window, and Close taps the mask. Each Open needs its Close before the next one, because a
// request made while a tooltip is open is ignored.
class GoodsTooltipTest : public RoadTest {
protected:
    // An item in the upper or the lower half of the screen.
    Ref<Node> Item(bool upper) {
        const Ref<Node> item = Node::Create("Item", Global::Stage->GetNode());
        // Only the sign of y matters to the tests: above zero is the upper half, below it the
        // lower.
        item->SetPosition({0, upper ? 0.4f : -0.4f});
        return item;
    }
    // The result is null when no tooltip opened, so callers assert on it. If one was already open,
    // that older window would come back instead.
    Ref<OnClickWindow> Open(bool upper, int type, int id, int count = 0) {
        Super::OpenOnClickWindow(Item(upper), type, id, count);
        Do("wait 0.2");
        return FindOpen<OnClickWindow>();
    }
    void Close() {
        Do({"tap OnClickWindow.MaskBtn", "wait 0.2"});
        // A failed ASSERT returns from this helper only, not from the test that called it, so the
        // test goes on with the tooltip still open.
        ASSERT_FALSE(FindOpen<OnClickWindow>());
    }
    // All eight bubbles are asked about, in a fixed order, so a match with a single name also
    // proves that the other seven are hidden.
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const char* bubble : {"LeftUpObj", "LeftDownObj", "RightUpObj", "RightDownObj", "LeftUpGoodObj",
                                   "LeftDownGoodObj", "RightUpGoodObj", "RightDownGoodObj"}) {
            if (IsShown(fmt::format("OnClickWindow.{}", bubble))) shown.push_back(bubble);
        }
        return shown;
    }
    static Vec2 BgSize(std::string_view side) {
        return FindControl(fmt::format("OnClickWindow.{}GoodBg", side))->GetComponent<Sprite>()->GetSize();
    }
};

TEST_F(GoodsTooltipTest, EachKindPicksItsBubbleByTheHalfOfTheScreenTheItemIsIn) {
    Home(9);
    struct Case {
        int type;
        bool upper;
        int id;
        const char* bubble;
    };
    // A bubble opens away from the nearer edge: an item in the upper half gets a Down bubble and
    // one in the lower half an Up bubble. The last three kinds name their direction themselves and
    // keep the Down bubble even in the lower half.
    const Case cases[] = {
        {OnClickKind::LeftText, true, ClaimedText, "LeftDownObj"},
        {OnClickKind::LeftText, false, ClaimedText, "LeftUpObj"},
        {OnClickKind::RightText, true, ClaimedText, "RightDownObj"},
        {OnClickKind::RightText, false, ClaimedText, "RightUpObj"},
        {OnClickKind::LeftBundle, false, WoodenChest, "LeftUpGoodObj"},
        {OnClickKind::LeftBundle, true, WoodenChest, "LeftDownGoodObj"},
        {OnClickKind::RightBundle, false, WoodenChest, "RightUpGoodObj"},
        {OnClickKind::RightBundle, true, WoodenChest, "RightDownGoodObj"},
        {OnClickKind::LeftGoods, false, Hammer, "LeftUpGoodObj"},
        {OnClickKind::LeftGoods, true, Hammer, "LeftDownGoodObj"},
        {OnClickKind::LeftDownBundle, false, WoodenChest, "LeftDownGoodObj"},
        {OnClickKind::RightDownBundle, false, WoodenChest, "RightDownGoodObj"},
        {OnClickKind::LeftDownGoods, false, Hammer, "LeftDownGoodObj"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("kind {} in the {} half", c.type, c.upper ? "upper" : "lower"));
        ASSERT_TRUE(Open(c.upper, c.type, c.id, 2));
        EXPECT_THAT(Shown(), testing::ElementsAre(c.bubble));
        Close();
    }
    // The window itself still opens for kind 8, only without a bubble, so its mask is there for
    // Close to tap.
    ASSERT_TRUE(Open(true, 8, Hammer));
    EXPECT_THAT(Shown(), testing::IsEmpty()) << "an unknown kind shows nothing";
    Close();
}

TEST_F(GoodsTooltipTest, ABundleListsItsGoodsAndGrowsByACellUpToThreeThenByRows) {
    Home(9);
    ASSERT_TRUE(Open(true, OnClickKind::LeftBundle, WoodenChest));
    // The wooden chest shows two goods, so taking off one cell's width of 125 leaves the size for
    // a single good. From there three goods add 2 x 125 = 250 in width, and a fourth starts a
    // second row, which adds 100 in height and no more width.
    const Vec2 one = BgSize("LeftDown") - Vec2(125, 0);
    EXPECT_EQ(TextOf("OnClickWindow.LeftDownGoodObjLists[0]/CountLabel"), "X100") << "gold 100 comes first";
    EXPECT_EQ(TextOf("OnClickWindow.LeftDownGoodObjLists[1]/CountLabel"), "X1");
    Close();
    struct Case {
        int bundle;
        Vec2 growth;
    };
    for (const Case& c : {Case{SilverChest, {250, 0}}, Case{GoldenChest, {250, 100}}}) {
        SCOPED_TRACE(c.bundle);
        ASSERT_TRUE(Open(true, OnClickKind::LeftBundle, c.bundle));
        EXPECT_EQ(BgSize("LeftDown"), one + c.growth);
        Close();
    }
    // The golden chest holds endless stamina for 1800 seconds, shown as time; the right upper bubble drops the "X".
    ASSERT_TRUE(Open(false, OnClickKind::RightBundle, GoldenChest));
    EXPECT_EQ(TextOf("OnClickWindow.RightUpGoodObjLists[0]/CountLabel"), "500");
    EXPECT_THAT(TextOf("OnClickWindow.RightUpGoodObjLists[3]/CountLabel"), testing::Not(testing::StartsWith("X")));
    // The endless stamina is the fourth good, hence index 3. The checks rule out the raw number of
    // seconds without fixing how the time is written.
    EXPECT_NE(TextOf("OnClickWindow.RightUpGoodObjLists[3]/CountLabel"), "1800");
    Shot("tooltip-bundle");
    Close();
    ASSERT_TRUE(Open(false, OnClickKind::LeftGoods, EndlessStamina, 600));
    EXPECT_NE(TextOf("OnClickWindow.LeftUpGoodObjLists[0]/CountLabel"), "X600") << "a timed item shows its time";
    Close();
}

TEST_F(GoodsTooltipTest, OnlyOneIsOpenAtATimeAndTheMaskClosesIt) {
    Home(9);
    ASSERT_TRUE(Open(true, OnClickKind::LeftGoods, Hammer, 3));
    const Ref<OnClickWindow> first = FindOpen<OnClickWindow>();
    // This request differs from the open tooltip in kind, half and content, so a replacement would
    // show as RightUpObj and a second window would not go unnoticed. It bypasses Open because the
    // window it finds must be compared with the first.
    Super::OpenOnClickWindow(Item(false), OnClickKind::RightText, ClaimedText, 0);
    Do("wait 0.2");
    EXPECT_EQ(FindOpen<OnClickWindow>(), first);
    EXPECT_THAT(Shown(), testing::ElementsAre("LeftDownGoodObj")) << "the second request changed nothing";
    EXPECT_EQ(TextOf("OnClickWindow.LeftDownGoodObjLists[0]/CountLabel"), "X3");
    Close();
    // The very request that was ignored above now succeeds, so it was the open window that held it
    // back and not its arguments.
    EXPECT_TRUE(Open(false, OnClickKind::RightText, ClaimedText)) << "once closed, the next one opens";
    Close();
}

}  // namespace
}  // namespace Tolva
