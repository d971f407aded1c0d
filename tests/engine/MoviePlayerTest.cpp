/*
 * Plays short movies made by ffmpeg through a MoviePlayer and checks the pictures, the end
 * callback and the sound. The fixture writes the movie, points a player at it and counts its ends,
 * and leaves starting it to the tests. They advance game time and read the middle pixel of the
 * rendered screen, whose colour tells which half of the movie is showing. The sound test makes a
 * second movie with a tone and reads the audio history instead.
 */
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/widgets/MoviePlayer.h"
#include "engine/widgets/MovieSound.h"
#include "engine/widgets/UIRoot.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// Half a second of red, then half a second of blue, at ten frames a second.
class MoviePlayerTest : public EngineTest {
protected:
    MoviePlayerTest() {
        const std::string command = fmt::format(
            "ffmpeg -loglevel error -y -f lavfi -i 'color=c=red:s=64x64:d=0.5:r=10[a];"
            "color=c=blue:s=64x64:d=0.5:r=10[b];[a][b]concat=n=2' -c:v mpeg4 -pix_fmt yuv420p '{}'",
            movie_.string());
        // A fatal ASSERT returns from its function and cannot be used in a constructor, so a
        // failed ffmpeg run is only recorded here.
        if (std::system(command.c_str()) != 0) ADD_FAILURE() << "ffmpeg could not make the test movie";
        player = Make(R"(<MoviePlayer size="400,400"/>)")->GetComponent<MoviePlayer>();
        player->SetUrl(movie_);
        player->loopPointReached = [this] { ++ends; };
    }

    // Goes through a saved screenshot and maps the world origin with the widget camera to a window
    // pixel, so the test sees what is on screen rather than the player's own state.
    Color Middle() {
        const std::filesystem::path file = folder_.Path() / "frame.png";
        Renderer::SaveScreenshot(file);
        const Bitmap frame = Bitmap::FromImageFile(Files::Read(file));
        const Vec2 pixel = Screen::ToWindow(Camera::ForWidgets()->WorldToScreenPoint(Vec2{0, 0}));
        return frame.ColorAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    TemporaryFolder folder_;
    // Built from folder_, which must therefore stay declared above it.
    std::filesystem::path movie_ = folder_.Path() / "movie.mp4";
    Ref<MoviePlayer> player;
    int ends = 0;
};

TEST_F(MoviePlayerTest, ShowsItsFramesOnGameTimeAndEndsOnce) {
    player->Play();
    // The three runs stop at 0.2 s in the red half, 0.7 s in the blue half and 1.2 s, past the end
    // at 1 s.
    RunSeconds(0.2f);
    EXPECT_GT(Middle().r, 0.8f);
    EXPECT_LT(Middle().b, 0.2f);
    RunSeconds(0.5f);
    EXPECT_GT(Middle().b, 0.8f);
    EXPECT_LT(Middle().r, 0.2f);
    EXPECT_EQ(ends, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
    RunSeconds(0.5f);
    EXPECT_EQ(ends, 1);
}

TEST_F(MoviePlayerTest, LoopingWrapsRoundAndKeepsPlaying) {
    player->SetLooping(true);
    player->Play();
    // 2.3 s passes the end at 1 s and 2 s and stops 0.3 s into the third round, which is red
    // again.
    RunSeconds(2.3f);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_GT(Middle().r, 0.8f);
}

TEST_F(MoviePlayerTest, AFileThatCannotBePlayedCountsAsEnded) {
    // The file is replaced after SetUrl, so the bad bytes are met by Play, which reports the end
    // before any frame has run.
    Files::Write(movie_, "not a movie at all");
    player->Play();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_EQ(Faults::Count(), 0);
}

TEST_F(MoviePlayerTest, AHandlerMayPlayAgainFromTheEnd) {
    player->loopPointReached = [this] {
        // Only the first end starts the movie again, from inside the callback, so 2.5 s holds two
        // full rounds and no third.
        if (++ends == 1) player->Play();
    };
    player->Play();
    RunSeconds(2.5f);
    EXPECT_EQ(ends, 2);
}

TEST_F(MoviePlayerTest, ASoundTrackPlaysBesideThePicturesAndASilentMovieHasNone) {
    EXPECT_EQ(DecodeMovieSound(movie_), nullptr);
    const std::filesystem::path sounding = folder_.Path() / "sounding.mp4";
    const std::string command = fmt::format(
        "ffmpeg -loglevel error -y -f lavfi -i 'color=c=red:s=64x64:d=1:r=10' -f lavfi -i 'sine=frequency=440:d=1' "
        "-c:v mpeg4 -pix_fmt yuv420p -c:a aac -shortest '{}'",
        sounding.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    const AudioClipPtr track = DecodeMovieSound(sounding);
    ASSERT_NE(track, nullptr);
    // The size checked below includes the RIFF headers, which fit easily in its tolerance of
    // 17,640 bytes.
    EXPECT_TRUE(track->Encoded().starts_with("RIFF"));
    // A second of 16-bit stereo at 44.1 kHz, give or take the encoder's padding.
    EXPECT_NEAR(static_cast<double>(track->Encoded().size()), 44100.0 * 4, 44100.0 * 4 * 0.1);

    Audio::ClearHistory();
    player->SetUrl(sounding);
    player->Play();
    EXPECT_THAT(Audio::History(), testing::ElementsAre("sounding"));
    player->Stop();
    player->SetPlaybackSpeed(2);
    player->Play();
    // The history still holds just the entry of the first Play, so the one at double speed added
    // nothing.
    EXPECT_THAT(Audio::History(), testing::ElementsAre("sounding")) << "a movie off its pace plays no sound";
}

}  // namespace
}  // namespace Tolva
