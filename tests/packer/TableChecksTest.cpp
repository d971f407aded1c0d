/*
 * Runs all the pack steps over a small set of files written here and checks the errors for
 * references that lead nowhere. SoundSources gives the files as a map from path to text, and Pack
 * writes such a map to a temporary folder, packs it and returns the messages. One test packs the
 * map as it stands and expects silence; the other changes one string in a fresh map for each case
 * and looks for the matching error. The second relies on the first, which shows that the errors
 * come from the change.
 */
#include <functional>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "tests/support/CleanRunTest.h"
#include "tools/packer/PackContext.h"
#include "tools/packer/Steps.h"

namespace Tolva {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Content in which every reference resolves; each case breaks one.
std::map<std::string, std::string> SoundSources() {
    // The rows lean on one another: the shop sells goods 100001, whose Params hold goods 300001,
    // whose Params name card 1, whose icon is goods 810001 of type 81. The cases below search
    // these texts literally, down to line breaks and indentation, so a change of layout or ID here
    // has to be made there too.
    return {
        {"tables/Goods.json", R"([
            {"ID": 0, "Name": {"en": "Gold", "jp": "ゴールド"}, "Type": 61, "Icon": "coin", "PreviewAtlas": "GoodsAtlas"},
            {"ID": 300001, "Type": 3, "Params": "1", "Icon": "coin", "PreviewAtlas": "GoodsAtlas"},
            {"ID": 810001, "Type": 81, "Icon": "coin", "PreviewAtlas": "GoodsAtlas"},
            {"ID": 100001, "Type": 1, "Params": "0,100,300001,1"}
        ])"},
        {"tables/Card.json", R"([{"ID": 1, "IsCard": 1, "GetCardIcon": 810001, "RoleXldLabel": "100",
            "FavOtherReward": "0,100001", "Icon": "coin", "StoryID": "1,2", "StoryFavorable": "3,6",
            "StoryTitle": {"en": "A,B", "jp": "あ,い"}, "Live2DModelA": "Mira"}])"},
        {"models/Mira.xml", R"(<Node name="Mira" with="Animator"/>)"},
        {"stories/MiraStory.xml", R"(<Root>
            <Line ID="1" IDType="1" Live2DLeftAID="0" Live2DMidAID="" Live2DRightAID="0"/>
            <Line ID="2" IDType="1" Live2DLeftAID="0" Live2DMidAID="Mira" Live2DRightAID="0"/></Root>)"},
        {"tables/Shop/tab.json", R"([{"ID": 1, "GoodsID": 100001, "Type": 1}])"},
        {"tables/SystemParams.json", R"([{"InitCard": 300001, "InitGoods": "0,10", "MatchBGM": ""}])"},
        {"tables/GMatchItemData.json", R"([{"ID": 10001, "Name": "Star", "Icon": "coin", "AssignList": "0",
            "GridNumber": "0,0", "AniEffectID": "0", "PrefabPath": "ElementStar"}])"},
        {"tables/ActivityCollectMission.json", R"([{"ID": 1, "Target": 10001, "Reward": "0,5"}])"},
        {"tables/GameMatchLevel.json", R"([{"ID": 1, "LevelType": 1, "LevelID": 1, "Name": "Board1",
            "LevelName": "Board1"}])"},
        {"levels/Board1.json", R"({"X": 1, "Y": 1, "LevelAward": "0,20", "ClearData": {"MatchCollectID": "10001"},
            "BoardListData": {"0": {"0,0": 1}, "1": {}, "2": {}, "3": {}, "4": {"0,0": 10001}, "5": {}}})"},
        {"texts/words.json", R"([{"ID": 100, "en": "Hello", "jp": "こんにちは"}])"},
        {"templates/MatchThree/Prefabs/ElementStar.xml", R"(<Node name="ElementStar"/>)"},
        {"art/Atlas/GoodsAtlas/icons.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
            <symbol id="coin" viewBox="-8 -8 16 16"><circle r="6" fill="#fc0"/></symbol></svg>)"},
    };
}

// Being sets, these drop repeated messages and do not keep the order in which they were reported.
struct PackRun {
    std::set<std::string> errors, warnings;
};

PackRun Pack(const std::map<std::string, std::string>& files) {
    const TemporaryFolder folder;
    for (const auto& [name, text] : files) {
        // The names carry folders, such as "tables/Shop/tab.json", so the parent folders are made
        // for each file.
        fs::create_directories((folder.Path() / "content" / name).parent_path());
        Files::Write(folder.Path() / "content" / name, text);
    }
    // Content and output are new for each call, but the cache in the build folder is shared by all
    // cases and later runs.
    PackContext context(
        {.content = folder.Path() / "content", .out = folder.Path() / "out", .cache = BuildFolder() / "content-cache"});
    RunPackSteps(context);
    // The result holds its own sets, so it stays valid after the context and the folder have gone.
    return {context.Errors(), context.Warnings()};
}

class TableChecksTest : public CleanRunTest {};

TEST_F(TableChecksTest, SoundSourcesPacksCleanly) {
    const PackRun run = Pack(SoundSources());
    EXPECT_THAT(run.errors, IsEmpty());
    // Warnings count here as well, so the base content cannot pick up a complaint that the cases,
    // which look at errors alone, would pass over.
    EXPECT_THAT(run.warnings, IsEmpty());
}

TEST_F(TableChecksTest, ADanglingReferenceIsRejectedWithItsFileAndRow) {
    // `file` is a key of SoundSources, `from` is text that has to occur in that file, and `error`
    // need only be part of a message.
    struct Case {
        std::string file, from, to, error;
    };
    // Rows are counted from 1, so goods 100001 is row 4. A reference can fail although its target
    // exists: goods 300001 is there, but its type is 3 where an icon needs 81. Lists that belong
    // together must match in length, so StoryID "1" fails against StoryFavorable "3,6". In a list
    // of colours each is judged alone: "FF0000,blue" is reported for "blue". An empty `to` cuts
    // the text out, as where the Japanese words are removed.
    const Case cases[] = {
        {"tables/Shop/tab.json", "100001", "100009",
         "tables/Shop/tab.json: row 1 (ID 1): GoodsID names the goods 100009, which the goods table lacks"},
        {"tables/Goods.json", "0,100,300001,1", "0,100,300002,1", "row 4 (ID 100001): Params names the goods 300002"},
        {"tables/Goods.json", R"("Params": "1")", R"("Params": "7")", "Params names the card 7, which does not exist"},
        {"tables/Card.json", R"("RoleXldLabel": "100")", R"("RoleXldLabel": "101")",
         "tables/Card.json: row 1 (ID 1): RoleXldLabel names the text 101"},
        {"tables/Card.json", "810001", "300001", "GetCardIcon names the goods 300001, which is of type 3, not 81"},
        {"tables/Card.json", R"("StoryID": "1,2")", R"("StoryID": "1")",
         "StoryID must have one entry for each of StoryFavorable"},
        {"tables/Card.json", R"("Live2DModelA": "Mira")", R"("Live2DModelA": "Miro")",
         "row 1 (ID 1): Live2DModelA names the model \"Miro\", which content/models lacks"},
        {"stories/MiraStory.xml", R"(Live2DMidAID="Mira")", R"(Live2DMidAID="Miro")",
         "stories/MiraStory.xml: line 2 (ID 2): Live2DMidAID names the model \"Miro\", which content/models lacks"},
        {"tables/SystemParams.json", R"("MatchBGM": "")", R"("MatchBGM": "Nowhere")",
         "MatchBGM names the music \"Audio/bgm/Nowhere.ogg\", which does not exist"},
        {"tables/Goods.json", R"("Icon": "coin", "PreviewAtlas": "GoodsAtlas"},
            {"ID": 300001)",
         R"("Icon": "cion", "PreviewAtlas": "GoodsAtlas"},
            {"ID": 300001)",
         "row 1 (ID 0): Icon names the sprite \"cion\", which the atlas GoodsAtlas lacks"},
        {"tables/ActivityCollectMission.json", "10001", "10002", "Target names the board item 10002"},
        {"tables/GMatchItemData.json", R"("AniEffectID": "0")", R"("AniEffectID": "Sparkle")",
         "row 1 (ID 10001): AniEffectID names the template \"MatchThree/MatchEffect/Sparkle.xml\", which does not "
         "exist"},
        {"levels/Board1.json", R"("4": {"0,0": 10001})", R"("4": {"0,0": 10005})",
         "levels/Board1.json: Board1.json: layer 4 at 0,0 names the board item 10005"},
        {"tables/GameMatchLevel.json", R"("LevelName": "Board1")", R"("LevelName": "Board1,Board2")",
         "LevelName names the level file Board2.json, which does not exist"},
        {"texts/words.json", R"(, "jp": "こんにちは")", "", "texts/words.json: row 1 (ID 100): Str has no \"jp\" text"},
        {"tables/Goods.json", R"({"en": "Gold", "jp": "ゴールド"})", R"({"en": "Gold"})",
         "row 1 (ID 0): Name has no \"jp\" text"},
        {"texts/words.json", R"({"ID": 100,)", R"({"ID": 100, "FontColor": "FF0000,blue",)",
         "texts/words.json: row 1 (ID 100): FontColor \"blue\" is not a colour of the form RRGGBB"},
    };
    for (const Case& c : cases) {
        // A fresh map for each case, so that no earlier break is left to cause errors in a later
        // one.
        auto files = SoundSources();
        // Indexing with an unknown file name adds an empty text, in which nothing is found, so
        // this catches a mistyped `file` as well as a stale `from`.
        ASSERT_NE(files[c.file].find(c.from), std::string::npos) << c.from;
        files[c.file] = Replace(files[c.file], c.from, c.to);
        // Contains lets other errors stand beside the expected one, since one broken reference may
        // upset more than one check.
        EXPECT_THAT(Pack(files).errors, Contains(HasSubstr(c.error))) << c.error;
    }
}

}  // namespace
}  // namespace Tolva
