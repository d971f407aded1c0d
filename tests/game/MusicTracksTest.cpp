// Which music plays where, and at the volume that the player chose: the title, the home and the boards by turns.
#include <set>

#include "core/audio/Music.h"
#include "data/tables/SystemParams.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

// Compares the name of the clip on the shared music source with the track expected at each place.
// Volumes are set through stored preferences and read back after a restart, and the board tracks
// are checked against the list in the system parameters.
class MusicTracksTest : public RoadTest {
protected:
    std::string Playing() {
        const AudioSource& music = *Global::BgmAudioSource;
        // A source without a clip gives an empty name, so silence fails the comparison instead of
        // reading through a null clip.
        return music.clip ? music.clip->Name() : "";
    }
};

TEST_F(MusicTracksTest, TheTitlePlaysAtTheStoredVolume) {
    Do("until UserLogin 20");
    EXPECT_EQ(Playing(), "Start");
    Do({"pref BgmVolume 0.2", "pref SeVolume 0.7"});
    Game().Restart();
    Do("until UserLogin 20");
    EXPECT_EQ(Playing(), "Start");
    EXPECT_FLOAT_EQ(Global::BgmAudioSource->GetVolume(), 0.2f) << "lowered before the title, not after it";
    EXPECT_FLOAT_EQ(Global::SeAudioSource->GetVolume(), 0.7f);
}

TEST_F(MusicTracksTest, TheHomeHasItsTuneAndTheBoardsTakeTurns) {
    Home(5);
    EXPECT_EQ(Playing(), "Home");
    const std::vector<std::string> boards = Split(Global::GetSystemParamsData("MatchBGM"), ',');
    std::set<std::string> heard;
    for (int level = 1; level <= 6; ++level) {
        Do(fmt::format("level {}", level));
        EXPECT_THAT(boards, testing::Contains(Playing())) << "level " << level;
        heard.insert(Playing());
    }
    // Six levels must bring at least two different tracks; neither their order nor the use of
    // every track is required.
    EXPECT_GE(heard.size(), 2u) << "the boards rotate between their tracks";
}

}  // namespace
}  // namespace Tolva
