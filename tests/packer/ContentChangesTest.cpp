#include "core/text/Languages.h"
#include "data/storage/StorageManager.h"
#include "data/tables/StartupTables.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "tests/data/DataTest.h"
#include "tools/packer/PackContext.h"
#include "tools/packer/levels/LevelStep.h"
#include "tools/packer/tables/BuiltInBundles.h"

namespace Tolva {
namespace {

namespace fs = std::filesystem;

// Packs the shipped tables, texts and levels after `change` has edited a copy of them, and loads every start-up table
// of the edition from the bundle that comes out.
class ContentChangesTest : public DataTest {
protected:
    void PackAndLoad(const std::function<void(const fs::path& content)>& change) {
        const TemporaryFolder folder;
        const fs::path content = folder.Path() / "content";
        fs::create_directories(content);
        for (const std::string part : {"tables", "texts", "levels"}) {
            fs::copy(SourceFolder() / "content" / part, content / part, fs::copy_options::recursive);
        }
        change(content);
        PackContext context(
            {.content = content, .out = folder.Path() / "out", .cache = BuildFolder() / "content-cache"});
        SourceTables tables = ReadSourceTables(context);
        const std::vector<BoardFile> boards = CompileLevels(context, tables);
        BuiltInBundles bundles;
        bundles.AddTables(tables);
        bundles.Write(context);
        ASSERT_THAT(context.Errors(), testing::IsEmpty());

        const std::string file = context.OutputFile("en", "Files/ResFormal/ResourcesAB_android.ab").string();
        const Bundle bundle = Bundle::FromBytes(Bundle::Scramble(Files::Read(file), DefaultBundleKey), file);
        for (const StartupTable& table : StartupTables()) {
            const std::string* text = bundle.Find(std::string(table.name) + ".json");
            ASSERT_TRUE(text) << table.name;
            table.load(*text);
        }
    }

    static void Edit(const fs::path& file, std::string_view from, std::string_view to) {
        const std::string text = Files::Read(file);
        ASSERT_NE(text.find(from), std::string::npos) << from;
        Files::Write(file, Replace(text, from, to));
    }
};

TEST_F(ContentChangesTest, ANewPlayersGoldComesFromTheParameterTable) {
    PackAndLoad([](const fs::path& content) {
        Edit(content / "tables/SystemParams.json", R"("InitGold": 1000)", R"("InitGold": 4321)");
    });
    EXPECT_EQ(StorageManager::CreateRoleData("0", 0)->Gold, 4321);
}

TEST_F(ContentChangesTest, ATextsWordingSizeAndGradientComeFromItsRow) {
    PackAndLoad([](const fs::path& content) {
        Edit(content / "texts/network.json", R"({"ID": 0, "en": "Loading...")",
             R"({"ID": 0, "FontSize": 52, "FontColor": "FF0000,0000FF", "en": "Warming up")");
    });
    EXPECT_EQ(Global::GetLanguagesStr(0), "Warming up");
    const auto row = Global::LangDict.Find(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->FontSize, 52);
    EXPECT_EQ(row->FontColor, "FF0000,0000FF");
}

}  // namespace
}  // namespace Tolva
