// The timed events' progress as levels are started and cleared: win streak, collect chain, daily missions, pass.
#include <algorithm>
#include <tuple>

#include "engine/base/Faults.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/ProgressBar.h"
#include "features/events/ActivityMnager.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

// Calls the event manager's hooks directly instead of playing levels: ToClearProgress stands for a
// cleared level, ToCollectProgress for the pieces it yielded, and ToNextContinueLevel for the next
// start. Tests begin with Home(9) and then ask for the state of the event they need, before they
// touch its record. The records hang on the manager and can be changed in memory, while the
// collect record is also kept as text in Preferences. Where the home or the periodic poll does the
// work, the test lets the game run and then reads the record, the stored text or the player's
// gold.
constexpr int RedHeart = 10003, Plane = 20000, Tnt = 20003;

class EventProgressTest : public RoadTest {
protected:
    // Current() is dereferenced without a check, so tests call this only after Home(9) has started
    // the game.
    ActivityMnager& Events() { return *ActivityMnager::Current(); }
};

// A start uses up the clear before it. The result lists bombs as pairs of ID and count, so
// "20000,1,20005,1" is one of each kind. When a start finds no new clear, the streak falls to
// nothing and the next clear earns the first step again.
TEST_F(EventProgressTest, AStreakGrowsWithEachClearUpToFourAndBreaksOnAStartWithoutOne) {
    Home(9);
    ActivityMnager& events = Events();
    ASSERT_TRUE(events.GetPlayContinueSuccessState());
    EXPECT_EQ(events.ToNextContinueLevel(), "") << "no clear yet: no bombs";
    std::vector<std::string> bombs;
    // Five rounds, one more than there are steps, to show that the fifth gives what the fourth
    // gave.
    for (int clear = 0; clear < 5; ++clear) {
        events.ToClearProgress();
        bombs.push_back(events.ToNextContinueLevel());
    }
    EXPECT_EQ(bombs[0], "20000,1");
    EXPECT_EQ(bombs[1], "20000,1,20005,1");
    EXPECT_EQ(bombs[3], bombs[4]) << "the fourth step is the last";
    EXPECT_EQ(events.ToNextContinueLevel(), "") << "a second start without a clear breaks the streak";
    events.ToClearProgress();
    EXPECT_EQ(events.ToNextContinueLevel(), "20000,1");
}

TEST_F(EventProgressTest, PiecesOfAVictoryAreKeptAndTheChainMovesOnOnlyForTheSamePiece) {
    Home(9);
    ActivityMnager& events = Events();
    ASSERT_TRUE(events.GetActivityCollectState());
    EXPECT_EQ(events.GetCollectId(), RedHeart);
    // Only the current target is counted: the 30 hearts are stored and the two planes are not
    // added to them.
    events.ToCollectProgress({{RedHeart, 30}, {Plane, 2}});
    EXPECT_THAT(Preferences::GetString("ActivityCollectData"), testing::HasSubstr("\"NewCollectTargetCount\":30"))
        << "saved at once, so that quitting before the home counts them loses nothing";

    // Mission 1 needs 25, so this finishes it, and 30 - 25 leaves 5 new pieces for mission 2.
    events.ToSetCollectTargetCount(25);
    const ActivityCollectData& collect = *events.activityCollectData;
    EXPECT_EQ(collect.CurMissionID, 2);
    EXPECT_EQ(collect.CollectTargetCount, 0);
    EXPECT_EQ(collect.NewCollectTargetCount, 5) << "the next mission asks for the same piece";
    // These two calls bring mission 2 to 50 pieces, which finishes it. The first uses up the 5
    // that were left over.
    events.ToSetCollectTargetCount(5);
    events.ToSetCollectTargetCount(45);
    EXPECT_EQ(collect.CurMissionID, 3);
    EXPECT_EQ(collect.NewCollectTargetCount, 0) << "pieces are not carried over to a mission for another kind";
    EXPECT_EQ(events.GetCollectId(), 10001);
}

TEST_F(EventProgressTest, FinishingTheLastCollectMissionStillPaysItsReward) {
    Home(9);
    ActivityMnager& events = Events();
    ASSERT_TRUE(events.GetActivityCollectState());
    ActivityCollectData& collect = *events.activityCollectData;
    // Puts the record on the last mission, 10 pieces short of 250, with exactly those 10 waiting
    // to be counted.
    collect.CurMissionID = 10;
    collect.CurTarget = 10004;
    collect.CollectTargetCount = 240;
    collect.NewCollectTargetCount = 10;
    events.RefreshActivityCollectData();
    const int64_t gold = Player().Gold;
    Zone().InitMainUI(GameMainType::Main);
    // Leaving for the shop tab and coming back makes the home count the waiting pieces. The 3
    // seconds leave time for the bar to fill and the reward to be paid.
    Do({"tap GameMainUI.ShopBtn", "wait 0.2", "tap GameMainUI.MainBtn", "wait 3"});
    EXPECT_EQ(collect.CurTarget, ActivityCollectData::Finished);
    EXPECT_EQ(Player().Gold, gold + 400);
    EXPECT_EQ(events.GetCollectId(), 0);
}

TEST_F(EventProgressTest, TheCollectBarFillsToTheTopBeforeTheFinishedMissionIsCountedAndPaid) {
    Home(9);
    ActivityMnager& events = Events();
    ASSERT_TRUE(events.GetActivityCollectState());
    ActivityCollectData& collect = *events.activityCollectData;
    ASSERT_EQ(collect.CurMissionID, 1) << "25 red hearts for 50 gold, then 50 more";
    // 15 + 18 makes 33, which is 8 more than the 25 the mission needs, so the bar has to run from
    // 15 / 25 to full and leave 8 over.
    collect.CollectTargetCount = 15;
    collect.NewCollectTargetCount = 18;
    const int64_t gold = Player().Gold;
    Zone().InitMainUI(GameMainType::Main);
    Do({"tap GameMainUI.ShopBtn", "wait 0.2", "tap GameMainUI.MainBtn"});
    const Ref<ProgressBar> bar = FindControl("GameMainUI.CollectSlider")->GetComponent<ProgressBar>();
    float fullest = 0;
    // Runs frame by frame until the gold changes, with 240 frames as the limit in case it never
    // does. The bar is read before each frame runs, so the last value taken is from before the
    // payment.
    for (int frame = 0; frame < 240 && Player().Gold == gold; ++frame) {
        EXPECT_EQ(collect.CollectTargetCount, 15) << "nothing is counted while the bar is filling";
        fullest = std::max(fullest, bar->GetValue());
        Game().RunFrame();
    }
    EXPECT_EQ(Player().Gold, gold + 50);
    // Slightly below 1, because the value is sampled once a frame and need not be caught exactly
    // at the top.
    EXPECT_GT(fullest, 0.97f) << "the bar stood at the top before the mission was paid";
    Do("wait 2");
    EXPECT_EQ(collect.CurMissionID, 2);
    EXPECT_EQ(collect.CollectTargetCount, 8) << "the pieces left over count for the next mission of the same piece";
    EXPECT_EQ(collect.NewCollectTargetCount, 0);
    EXPECT_EQ(Player().Gold, gold + 50) << "paid once";
}

TEST_F(EventProgressTest, TheCollectRecordIsWrittenWhenItChangesAndAtEveryPollOnceItsChainIsDone) {
    Home(9);
    ActivityMnager& events = Events();
    ASSERT_TRUE(events.GetActivityCollectState());
    ActivityCollectData& collect = *events.activityCollectData;
    const std::string stored = Preferences::GetString("ActivityCollectData");
    // What only memory holds shows whether a poll wrote the record.
    collect.NewCollectTargetCount += 7;
    // Longer than the 1.5 seconds that are enough for a poll further down, so a write would have
    // happened by now.
    Do("wait 2.5");
    EXPECT_EQ(Preferences::GetString("ActivityCollectData"), stored) << "a poll that changes nothing writes nothing";

    // One past the last mission, which is number 10. The next poll takes this as the end of the
    // chain, marks the target as finished and stores it.
    collect.CurMissionID = 11;
    Do("wait 1.5");
    EXPECT_EQ(collect.CurTarget, ActivityCollectData::Finished);
    EXPECT_THAT(Preferences::GetString("ActivityCollectData"), testing::HasSubstr("\"CurTarget\":-1"));
    // Changed in memory only, so its appearance in the stored text can only come from another
    // write by the poll.
    collect.NewCollectTargetCount = 3;
    Do("wait 1.5");
    EXPECT_THAT(Preferences::GetString("ActivityCollectData"), testing::HasSubstr("\"NewCollectTargetCount\":3"))
        << "a finished chain is written at every poll";
}

// A claim is refused until the mission's progress is reached, and then succeeds once. Claiming is
// itself progress for the missions that count claims, which is why MissionsClaimed stands at 1
// after the single success.
TEST_F(EventProgressTest, ADailyMissionIsClaimedOnceAndTheDayStartsItAgain) {
    Home(9);
    ActivityMnager& events = Events();
    ASSERT_TRUE(events.CheckDailyMission());
    constexpr int ClearOneLevel = 1;
    EXPECT_FALSE(events.ToGetDailyMission(ClearOneLevel));
    events.ToClearProgress();
    EXPECT_EQ(events.GetMissionProgress(MissionKind::LevelsCleared), 1);
    EXPECT_TRUE(events.ToGetDailyMission(ClearOneLevel));
    EXPECT_FALSE(events.ToGetDailyMission(ClearOneLevel));
    EXPECT_EQ(events.GetMissionProgress(MissionKind::MissionsClaimed), 1);
    events.ToCollectProgress({{Tnt, 3}});
    EXPECT_EQ(events.GetMissionProgress(MissionKind::Tnt), 3);

    // A full day forward changes the date whatever the hour was. The wait then lets the running
    // game notice it and clear both the progress and the list of claimed missions.
    Do({"clock 86400", "wait 1.5"});
    EXPECT_EQ(events.GetMissionProgress(MissionKind::LevelsCleared), 0);
    EXPECT_TRUE(events.dailyMissionData->GetRewardMission.empty());
}

TEST_F(EventProgressTest, PassPointsComeFromClearsAndTurnIntoOneLevelAtATime) {
    Home(9);
    ActivityMnager& events = Events();
    ASSERT_TRUE(events.GetZhanLingState());
    // Each clear is worth one point, so 40 clears give 40.
    for (int clear = 0; clear < 40; ++clear) events.ToClearProgress();
    EXPECT_EQ(events.zhanLingData->Progress, 40);
    // The points would pay for several levels, but a single call moves the pass from level 1 to 2
    // and leaves the rest to further calls.
    EXPECT_TRUE(events.RefreshZhanLingLevel());
    EXPECT_EQ(events.zhanLingData->Level, 2) << "one level for each call";
    EXPECT_TRUE(events.ToGetZhanLingItem(1, 0));
    EXPECT_FALSE(events.ToGetZhanLingItem(1, 0)) << "claimed once";
}

TEST_F(EventProgressTest, RowsTooShortForWhatIsAskedGiveNothingAndHooksWithoutARecordDoNothing) {
    Home(9);
    ActivityMnager& events = Events();
    ASSERT_TRUE(events.GetPlayContinueSuccessState());
    // Rows of this test's own; they outlive the game, which may still read them on its way out.
    static ActivitySystemData streak, team;
    // Copies the real row first, so that only Params differs from what the game expects.
    streak = *events.PlayContinueSuccessActData;
    streak.Params = "20000,1";
    events.PlayContinueSuccessActData = &streak;
    // A streak of two asks for a second step that the one-step row does not have.
    events.playcontinuesuccessData->CurSuccess = 2;
    EXPECT_EQ(events.ToGetContinueLevel(), "") << "the row has one step";
    Do({"tap GameMainUI.GameBtn", "until EnterMatchWindow 5"});
    EXPECT_EQ(Faults::Count(), 0) << "the level-start window shows the streak without bombs";

    events.tuanduiactivitysystemData = nullptr;
    EXPECT_EQ(events.GetTuanDuiPlayerReward(0, 1), "") << "no team row kept";
    // Sections are split at "|". Type 0 reads the second section and num counts from 1, so num 2
    // gives "900002", while 0 and 3 fall outside. Types 1 and 2 have no section here and give an
    // empty text.
    team.Params = "a,b,c|900001,900002";
    events.tuanduiactivitysystemData = &team;
    const std::tuple<int, int, std::string_view> rewards[] = {
        {0, 1, "900001"}, {0, 2, "900002"}, {0, 3, ""}, {0, 0, ""}, {1, 1, ""}, {2, 1, ""},
    };
    for (const auto& [type, num, reward] : rewards) EXPECT_EQ(events.GetTuanDuiPlayerReward(type, num), reward);
    // The manager points at this same row, so the longer text counts at once. Type 1 reads the
    // third section in pairs: num 1 is "900003,1", and num 2 finds an ID without its count.
    team.Params += "|900003,1,900004";
    EXPECT_EQ(events.GetTuanDuiPlayerReward(1, 1), "900003,1");
    EXPECT_EQ(events.GetTuanDuiPlayerReward(1, 2), "") << "half a pair";

    // No frame runs between the reset and the check, so a record found afterwards could only have
    // been made by the hook itself.
    events.activityCollectData.reset();
    events.ToSetCollectTargetCount(5);
    EXPECT_FALSE(events.activityCollectData);
    events.playcontinuesuccessData.reset();
    events.ToContinueSuccess();
    EXPECT_FALSE(events.playcontinuesuccessData);
}

}  // namespace
}  // namespace Tolva
