// Every piece and effect template of the board builds: its class binds its controls, its pictures exist and no
// attribute is misspelt.
#include "engine/base/Strings.h"
#include "engine/templates/Templates.h"
#include "tests/support/GameTest.h"

namespace Tolva {
namespace {

class PieceTemplatesTest : public GameTest {};

TEST_F(PieceTemplatesTest, EveryPieceAndEffectBuilds) {
    Game();
    int built = 0;
    for (const std::string_view folder : {"Prefabs", "MatchEffect"}) {
        const auto source = SourceFolder() / "content/templates/MatchThree" / folder;
        for (const auto& entry : std::filesystem::directory_iterator(source)) {
            const std::string path = fmt::format("MatchThree/{}/{}", folder, entry.path().stem().string());
            SCOPED_TRACE(path);
            const Template stored = Templates::Load(path);
            ASSERT_TRUE(stored);
            const Ref<Node> node = Templates::Instantiate(stored);
            EXPECT_THAT(Templates::UnusedAttributes(stored), testing::IsEmpty());
            node->Destroy();
            ++built;
        }
    }
    Game().RunFrame();
    EXPECT_GT(built, 100);
}

}  // namespace
}  // namespace Tolva
