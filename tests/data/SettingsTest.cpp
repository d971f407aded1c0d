/*
 * Checks the stored settings, the forbidden-word filter and the lookup of kept files. The word
 * list is global: ReadFilterFields fills it from text and InitFilterFields from the shipped file,
 * and the filter calls then use it. FilterFiledsBool answers true for a text that passes.
 */
#include "data/settings/DataFiles.h"
#include "data/settings/GameSettingData.h"
#include "data/settings/WordFilter.h"
#include "engine/assets/Package.h"
#include "engine/base/Files.h"
#include "engine/storage/Preferences.h"
#include "tests/data/DataTest.h"

namespace Tolva {
namespace {

using namespace Global;

class SettingsTest : public DataTest {};

TEST_F(SettingsTest, AFreshInstallStartsAtHalfVolumeAndRemembersWhatIsSet) {
    const GameSettingData first = GetPlayPrefab();
    EXPECT_EQ(first.LoginNumber, 1);
    EXPECT_EQ(first.BgmVolume, 0.5f);
    EXPECT_EQ(first.Live2DVolume, 0.5f);
    EXPECT_EQ(first.PushBool, 0);
    // Reading the settings for the first time also writes them.
    EXPECT_EQ(Preferences::GetInt("LoginNumber"), 1);

    SetPlayPrefab({.BgmVolume = 0.25f, .SeVolume = 1, .Live2DVolume = 0, .PushBool = 1, .FullPushBool = 1});
    const GameSettingData again = GetPlayPrefab();
    EXPECT_EQ(again.BgmVolume, 0.25f);
    EXPECT_EQ(again.SeVolume, 1.0f);
    EXPECT_EQ(again.Live2DVolume, 0.0f);
    EXPECT_EQ(again.PushBool, 1);
    EXPECT_EQ(again.NeightPushBool, 0);
    EXPECT_EQ(again.FullPushBool, 1);
}

TEST_F(SettingsTest, TheFilterFindsForbiddenWordsInsideOthersAndMindsTheirCase) {
    FilterFields.reset();
    // Without a list the check refuses the name, while the replacement leaves it as it is.
    EXPECT_FALSE(FilterFiledsBool("Ann"));
    EXPECT_EQ(ReplaceFilterFileds("Ann"), "Ann");

    // The byte order mark, the empty entry and the line end must not become words.
    ReadFilterFields(
        "\xEF\xBB\xBF"
        "bad；x；；ugly\r\n");
    EXPECT_THAT(*FilterFields, testing::ElementsAre("bad", "x", "ugly"));
    EXPECT_FALSE(FilterFiledsBool("Sinbad"));
    EXPECT_TRUE(FilterFiledsBool("BAD Ann"));
    // Each hit becomes three stars whatever its length, so "x" turns "text" into "te***t".
    EXPECT_EQ(ReplaceFilterFileds("a bad and ugly text"), "a *** and *** te***t");
    // An empty search text gives an empty result, not the input.
    EXPECT_EQ(StringReplaceAll("abc", "", "z"), "");
}

TEST_F(SettingsTest, TheShippedListLoadsAndLetsAPlainNamePass) {
    InitFilterFields();
    ASSERT_TRUE(FilterFields);
    EXPECT_FALSE(FilterFields->empty());
    EXPECT_TRUE(FilterFiledsBool("Visitor"));
    EXPECT_TRUE(FilterFiledsBool("たびびと"));
}

TEST_F(SettingsTest, AKeptFileIsLookedForInTheDataFolderOnly) {
    Files::Write(Package::DataFolder() / "kept.png", "x");
    EXPECT_TRUE(CheckFile("ignored/", "kept.png"));
    EXPECT_FALSE(CheckFile("", "other.png"));
    // This path leads back to the existing file, yet is refused because it leaves the folder.
    EXPECT_FALSE(CheckFile("", "../" + Package::DataFolder().filename().string() + "/kept.png"));
}

}  // namespace
}  // namespace Tolva
