/*
 * Packs a copy of the shipped content and checks that what its files say reaches the loaded
 * program. PackAndLoad lets a test edit the copy, runs the table and level steps, opens the
 * English bundle they lead to and gives each start-up table to its loader. The assertions then
 * read the shared Global tables, or the bundle itself, which the fixture keeps for looking up
 * tables by name. A test therefore calls PackAndLoad before it reads either.
 */
#include "core/text/Languages.h"
#include "data/events/EventTables.h"
#include "data/levels/GameMatchLevel.h"
#include "data/tables/Cards.h"
#include "data/tables/ExpeditionTables.h"
#include "data/tables/Goods.h"
#include "data/tables/Shop.h"
#include "data/tables/StartupTables.h"
#include "data/tables/SystemParams.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Label.h"
#include "tests/data/DataTest.h"
#include "tools/packer/PackContext.h"
#include "tools/packer/levels/LevelStep.h"
#include "tools/packer/tables/BuiltInBundles.h"
#include "windows/title/UserLogin.h"

namespace Tolva {
namespace {

namespace fs = std::filesystem;

// Packs the shipped tables, texts and levels after `change` has edited a copy of them, and loads every start-up table
// of the edition from the bundle that comes out.
class ContentChangesTest : public DataTest {
protected:
    // It returns void because the ASSERT macros leave a function by a plain return.
    void PackAndLoad(const std::function<void(const fs::path& content)>& change = {}) {
        const TemporaryFolder folder;
        const fs::path content = folder.Path() / "content";
        // The recursive copy makes the last folder of its target but not the parents, so "content"
        // has to exist first.
        fs::create_directories(content);
        for (const std::string part : {"tables", "texts", "levels"}) {
            fs::copy(SourceFolder() / "content" / part, content / part, fs::copy_options::recursive);
        }
        // An empty function counts as false, so PackAndLoad() packs the content as shipped. The
        // edit has to come before the tables are read below.
        if (change) change(content);
        // The cache lies in the build folder, outside the temporary one, so it is kept from one
        // call to the next.
        PackContext context(
            {.content = content, .out = folder.Path() / "out", .cache = BuildFolder() / "content-cache"});
        SourceTables tables = ReadSourceTables(context);
        const std::vector<BoardFile> boards = CompileLevels(context, tables);
        BuiltInBundles bundles;
        bundles.AddTables(tables);
        bundles.Write(context);
        // Pack errors gather in the context and do not stop the steps, so they are checked before
        // the output is opened.
        ASSERT_THAT(context.Errors(), testing::IsEmpty());

        const std::string file = context.OutputFile("en", "Files/ResFormal/ResourcesAB_android.ab").string();
        // The bundle is stored scrambled, so its bytes go through Scramble with the same key
        // before they are parsed.
        bundle = Bundle::FromBytes(Bundle::Scramble(Files::Read(file), DefaultBundleKey), file);
        for (const StartupTable& table : StartupTables()) {
            // Find gives null for a missing entry; the assertion names the table and stops before
            // the pointer is followed.
            const std::string* text = bundle.Find(std::string(table.name) + ".json");
            ASSERT_TRUE(text) << table.name;
            table.load(*text);
        }
    }

    Bundle bundle;

    // Asserts that `from` is there, so a shipped file that has since been reworded fails here and
    // is not packed unedited.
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
    // The starting gold is taken from the parameters just loaded. The shipped value is 1000, so
    // 4321 shows that the edit came through.
    UserLogin::InitNewRoleData();
    EXPECT_EQ(Player().Gold, 4321);
}

TEST_F(ContentChangesTest, ATextsWordingSizeAndGradientComeFromItsRow) {
    PackAndLoad([](const fs::path& content) {
        // The match ends after the English words, so the rest of the row stays as it was.
        Edit(content / "texts/network.json", R"({"ID": 0, "en": "Loading...")",
             R"({"ID": 0, "FontSize": 52, "FontColor": "FF0000,0000FF", "en": "Warming up")");
    });
    const Ref<Label> label = Templates::Instantiate(Templates::Parse(R"(<Label name="Words" fontSize="30"/>)", "test"))
                                 ->GetComponent<Label>();
    // Size 30 and black both differ from what the row leads to, so the later checks cannot pass on
    // the label's own values.
    label->SetColor(Color(0, 0, 0, 1));
    Global::GetLanguagesStr(label, 0);
    EXPECT_EQ(label->GetText(), "Warming up");
    EXPECT_EQ(label->GetFontSize(), 52);
    EXPECT_EQ(label->GetColor(), White) << "a gradient is drawn over a white base";
    EXPECT_EQ(Global::LangDict.Find(0)->FontColor, "FF0000,0000FF");
}

TEST_F(ContentChangesTest, EveryShippedTableReads) {
    PackAndLoad();
    // Throws with the table's name if it is missing, which ends the test before an empty text
    // reaches a reader.
    const auto text = [&](std::string_view name) {
        const std::string* found = bundle.Find(std::string(name) + ".json");
        return found ? *found : throw Fault(std::string(name) + " is not in the bundle");
    };
    EXPECT_FALSE(BattlePassData::GetData(text("BattlePassData")).empty());
    EXPECT_FALSE(ActivityEnterLevelData::GetData(text("ActivityEnterLevelOne")).empty());
    EXPECT_FALSE(ActivityEnterLevelData::GetData(text("ActivityEnterLevelTwo")).empty());
    EXPECT_FALSE(ActivityCollectMissionData::GetData(text("ActivityCollectMission")).empty());
    EXPECT_FALSE(DailyMissionData::GetData(text("DailyMissionData")).empty());
    const auto maps = MapData::GetData(text("MapData"));
    const auto photos = PhotoData::GetData(text("PhotoData"));
    const auto pictures = PictData::GetData(text("PictData"));
    for (const auto map : maps) {
        for (const int photo : ParseInts(map->PicList)) EXPECT_TRUE(photos.Find(photo)) << photo;
    }
    EXPECT_FALSE(pictures.empty());

    // What the rules take for granted of the shipped tables.
    const int recovery = Global::GetSystemParamsInt("LiftRecoveryTime");
    // Both ends are allowed: 1 and 3599 pass, 0 and 3600 fail.
    EXPECT_TRUE(recovery >= 1 && recovery <= 3599) << recovery;
    EXPECT_EQ(Global::GetSystemParamsInt("InitLevel"), 1);
    const auto storyLevels = Global::GameMatchLevelDataDict.Where(
        [](const GameMatchLevel& level) { return level.LevelType == static_cast<int>(EnterUIMatchType::Plot); });
    // The parameter has to equal the number of Plot levels, so adding or removing one means
    // changing InitMaxLevel too.
    EXPECT_EQ(Global::GetSystemParamsInt("InitMaxLevel"), std::ssize(storyLevels));
    EXPECT_EQ(Global::GetGoodsDataVO(GoodsId::Gold)->Type, GoodsType::Gold);
    for (const int booster : {900001, 900002, 900003, 910008, 900004, 900005, 900006, 900007}) {
        const auto offer = Global::GetShopDataVO(booster);
        ASSERT_TRUE(offer) << booster;
        EXPECT_EQ(offer->MoneyType, ShopMoney::Gold);
        EXPECT_LE(offer->IsShow, 1);
    }
    for (const auto card : Global::GetAllCardDataList()) EXPECT_TRUE(Global::GetGoodsCardDataVO(card->ID)) << card->ID;
    EXPECT_EQ(Global::GetCardDataVO(1)->GetLevel, 0);
    EXPECT_FALSE(Global::GetAllGuildHeadIconData().empty());
}

}  // namespace
}  // namespace Tolva
