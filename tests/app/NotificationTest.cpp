// The stamina notice: scheduled when the player leaves with stamina short, aimed at full stamina, kept off the
// night unless allowed, and taken back when the player returns.
#include "app/NotificationManager.h"
#include "core/Global.h"
#include "core/Super.h"
#include "core/time/GameClock.h"
#include "data/player/RoleData.h"
#include "data/settings/GameSettingData.h"
#include "engine/base/Clock.h"
#include "engine/device/RecordingDevice.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class NotificationTest : public EngineTest {
protected:
    NotificationTest() {
        Make("<NotificationManager/>");
        Global::PushBool = Global::FullPushBool = true;
        Global::NeightPushBool = false;
        Super::GData.LiftRecoveryTime = 600;
    }
    ~NotificationTest() override {
        Global::Data->roleData = nullptr;
        Clock::UseSystem();
    }

    // Stamina `tiLi` of 5, the last point gained at device time `now`.
    void Leave(DateTime now, int tiLi) {
        Clock::UseManual(now);
        auto role = std::make_shared<RoleData>();
        role->TiLiMax = 5;
        role->TiLi = tiLi;
        role->SetLastReplyTime(Global::GetCurUTCTime());  // The record keeps game-clock times.
        Global::Data->roleData = role;
        GetEngine().SetPaused(true);
    }

    static const std::map<int, Notice>& Notices() { return RecordingDevice::Current().notices; }
};

TEST_F(NotificationTest, LeavingShortOfStaminaAnnouncesTheMomentItIsFull) {
    Leave({2030, 1, 7, 12, 0, 0}, 2);
    ASSERT_EQ(Notices().size(), 1u);
    const Notice& notice = Notices().begin()->second;
    EXPECT_EQ(notice.delay, std::chrono::seconds(3 * 600));
    EXPECT_EQ(notice.title, "スタミナ全回復");
    EXPECT_EQ(notice.channelId, "channel_id");
}

TEST_F(NotificationTest, NothingIsScheduledWhenNoNoticeIsWanted) {
    Leave({2030, 1, 7, 12, 0, 0}, 5);
    EXPECT_THAT(Notices(), testing::IsEmpty()) << "stamina is full already";
    Global::FullPushBool = false;
    Leave({2030, 1, 7, 12, 0, 0}, 1);
    EXPECT_THAT(Notices(), testing::IsEmpty()) << "the stamina notice is switched off";
}

TEST_F(NotificationTest, TheNightIsQuietUnlessAllowed) {
    Leave({2030, 1, 7, 3, 0, 0}, 4);  // Would fire at 03:10.
    EXPECT_THAT(Notices(), testing::IsEmpty());
    Leave({2030, 1, 7, 0, 20, 0}, 4);  // 00:30 is not night.
    EXPECT_EQ(Notices().size(), 1u);
    Global::NeightPushBool = true;
    Leave({2030, 1, 7, 3, 0, 0}, 4);
    EXPECT_EQ(Notices().size(), 2u);
}

TEST_F(NotificationTest, ReturningTakesBackEveryNoticeOfTheRun) {
    Leave({2030, 1, 7, 12, 0, 0}, 1);
    Leave({2030, 1, 7, 12, 0, 0}, 1);
    EXPECT_EQ(Notices().size(), 2u);
    GetEngine().SetPaused(false);
    EXPECT_THAT(Notices(), testing::IsEmpty());
}

}  // namespace
}  // namespace Tolva
