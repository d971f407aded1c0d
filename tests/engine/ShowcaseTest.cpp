/*
 * Builds the widget showcase once with the English and once with the Japanese texts, saves a
 * screenshot of each under the build folder, and fails for each label whose text overflows.
 */
#include "engine/render/Renderer.h"
#include "tests/engine/WidgetShowcase.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class ShowcaseTest : public EngineTest, public testing::WithParamInterface<bool> {};

TEST_P(ShowcaseTest, ShowsEveryWidget) {
    const WidgetShowcase::Texts& texts = GetParam() ? WidgetShowcase::Japanese : WidgetShowcase::English;
    const Ref<Node> scene = WidgetShowcase::Make(texts, Stage());
    // A second of frames passes before the picture is taken and the labels are measured.
    RunSeconds(1);
    const std::filesystem::path file = BuildFolder() / "shots" / (GetParam() ? "widgets-jp.png" : "widgets-en.png");
    std::filesystem::create_directories(file.parent_path());
    Renderer::SaveScreenshot(file);
    for (const Ref<Label>& label : scene->GetComponentsInChildren<Label>()) {
        EXPECT_FALSE(label->Overflows()) << label->GetNode().GetPath() << ": " << label->GetText();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShowcaseTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Japanese" : "English"; });

}  // namespace
}  // namespace Tolva
