// A scroll view at rest brings content that lies past either end of it back within bounds.
#include "engine/widgets/ScrollView.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class ScrollViewTest : public EngineTest {
protected:
    // A view of 400 units over 1000 of content, at its start: the content may move between 0 and 600 units up.
    Ref<ScrollView> MakeList() {
        const Ref<ScrollView> view = Make(R"(<ScrollView size="300,400" box="300,400"/>)")->GetComponent<ScrollView>();
        view->SetContentBounds(Rect{{-150, -800}, {150, 200}});
        RunFrames();
        return view;
    }
    static float Scrolled(const ScrollView& view) { return view.GetLocalPosition().y; }
};

constexpr float Range = 600;

TEST_F(ScrollViewTest, ContentPastEitherEndComesBackWithinBoundsButNotAtOnce) {
    enum class Way { Drag, Code, Glide };
    constexpr std::string_view WayNames[]{"a drag", "code", "a glide"};
    struct Case {
        Way way;
        float to;      // Where the content is taken, in units scrolled.
        float settle;  // Where it comes to rest.
    };
    const Case cases[]{
        {Way::Drag, -150, 0},  {Way::Drag, Range + 1000, Range}, {Way::Code, -150, 0}, {Way::Code, Range + 150, Range},
        {Way::Glide, -150, 0}, {Way::Glide, Range + 150, Range},
    };
    for (const Case& c : cases) {
        const std::string name = fmt::format("{} to {}", WayNames[static_cast<int>(c.way)], c.to);
        const Ref<ScrollView> view = MakeList();
        switch (c.way) {
        case Way::Drag: Drag({0, -190}, {0, -190 + c.to}); break;
        case Way::Code: view->MoveRelative({0, c.to}); break;
        case Way::Glide:
            view->SpringTo({0, c.to}, 40);
            RunSeconds(0.5f);
            break;
        }
        const float outside = Scrolled(*view);
        ASSERT_TRUE(outside < 0 || outside > Range) << name << " leaves the content past an end: " << outside;
        RunFrames(2);
        EXPECT_GT((Scrolled(*view) - c.settle) * (outside - c.settle), 0) << name << ": not at once";
        RunSeconds(2);
        EXPECT_NEAR(Scrolled(*view), c.settle, 0.5f) << name;
        view->GetNode().Destroy();
    }
}

}  // namespace
}  // namespace Tolva
