// Music: the clip that plays goes on when asked for again, and a missing one is looked for once.
#include "core/Global.h"
#include "core/audio/Music.h"
#include "core/resources/ResManager.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class MusicTest : public EngineTest {
protected:
    MusicTest() {
        Global::GameResManager = Make("<ResManager/>")->GetComponent<ResManager>();
        Global::BgmAudioSource = Make(R"(<AudioSource loop="true"/>)")->GetComponent<AudioSource>();
    }
};

TEST_F(MusicTest, TheSameMusicGoesOnAndAnotherReplacesIt) {
    Global::CommonBgmPlay("Home");
    const AudioClipPtr home = Global::BgmAudioSource->clip;
    ASSERT_TRUE(home);
    Global::CommonBgmPlay("Home");
    EXPECT_EQ(Global::BgmAudioSource->clip, home);
    EXPECT_EQ(Global::GameResManager->GetAudioClip("Home"), home) << "cached under its name";
    Global::StopBgm();
    EXPECT_FALSE(Global::BgmAudioSource->clip);
}

TEST_F(MusicTest, AMissingClipPlaysSilenceAndStaysMissing) {
    Global::CommonBgmPlay("no-such-tune");
    EXPECT_FALSE(Global::BgmAudioSource->clip);
    EXPECT_THAT(Faults::Missing(), testing::ElementsAre("sound Audio/bgm/no-such-tune"));
    Faults::Reset();  // The package has no such sound, on purpose.

    Global::CommonBgmPlay("Home");
    Global::CommonBgmPlay("no-such-tune");
    EXPECT_FALSE(Global::BgmAudioSource->clip) << "silence again";
    EXPECT_THAT(Faults::Missing(), testing::IsEmpty()) << "the package was not searched a second time";
}

}  // namespace
}  // namespace Tolva
