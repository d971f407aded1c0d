// Sound: it plays when there is a device, and the game runs silently when there is none or a file is bad.
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// A short mono WAV of 16-bit samples.
std::string Wave(int samples) {
    // Writes the low bytes of a number, lowest first, as WAV wants them: 22050 is 0x5622 and
    // becomes 22 56. A negative sample wraps to unsigned, and its low two bytes are the 16-bit
    // two's complement.
    const auto number = [](uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i));
        return out;
    };
    std::string data;
    // A square wave that changes sign after 32 samples. At 22050 samples a second, Wave(22050)
    // lasts one second and Wave(2000) about 0.09 s.
    for (int i = 0; i < samples; ++i) data += number(i % 64 < 32 ? 8000 : -8000, 2);
    // The first size counts what follows it: the 44 header bytes less 8, plus the data. 44100 is
    // the bytes per second, 22050 samples of 2 bytes.
    return "RIFF" + number(36 + data.size(), 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) +
           number(22050, 4) + number(44100, 4) + number(2, 2) + number(16, 2) + "data" + number(data.size(), 4) + data;
}

class AudioTest : public EngineTest {
protected:
    // Built after the EngineTest base, as members are, so the engine is up when the node is
    // created.
    Ref<AudioSource> source = Node::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioTest, AClipPlaysAndStopsWithItsSource) {
    source->clip = std::make_shared<AudioClip>("pop", Wave(22050));
    source->Play();
    source->PlayOneShot(std::make_shared<AudioClip>("ding", Wave(2000)));
    EXPECT_THAT(Audio::History(), testing::ElementsAre("pop", "ding"));
    source->SetEnabled(false);
    RunFrames();
    source->SetEnabled(true);
    source->Play();
    // A source that was disabled can play again once enabled; the last entry was "ding" until now.
    EXPECT_EQ(Audio::History().back(), "pop");

    const Audio::Voice voice = Audio::Play(std::make_shared<AudioClip>("hum", Wave(22050)), 1, true);
    // 0 is the voice of a sound that does not play, as the test without a device shows.
    ASSERT_NE(voice, 0u) << "the engine opens the sound device";
    EXPECT_TRUE(Audio::IsSounding(voice));
    Audio::Stop(voice);
    EXPECT_FALSE(Audio::IsSounding(voice));
}

TEST_F(AudioTest, AMalformedSoundIsOneFaultNamingItsFileAndIsSilent) {
    const auto broken = std::make_shared<AudioClip>("broken", "RIFF not really", "Audio/Se/broken.wav");
    source->clip = broken;
    source->Play();
    // Played twice on purpose: a bad file is reported the first time and stays quiet afterwards.
    source->Play();
    EXPECT_EQ(Faults::Count(), 1);
    EXPECT_THAT(Faults::Last(), testing::HasSubstr("Audio/Se/broken.wav"));
    Faults::Reset();

    const auto music = std::make_shared<AudioClip>("Home", "OggS and then nothing", "Audio/bgm/Home.ogg");
    source->clip = music;
    source->loop = true;
    source->Play();
    EXPECT_EQ(Faults::Count(), 1);
    EXPECT_THAT(Faults::Last(), testing::HasSubstr("Audio/bgm/Home.ogg"));
    Faults::Reset();
}

TEST_F(AudioTest, AMissingSoundIsNotedAsMissing) {
    // Loading a sound that does not exist gives an empty pointer and a note under Missing, not an
    // exception.
    EXPECT_FALSE(AudioClip::Load("Audio/Se/no_such_sound"));
    EXPECT_THAT(Faults::Missing(), testing::ElementsAre("sound Audio/Se/no_such_sound"));
    Faults::Reset();
}

TEST(AudioWithoutDeviceTest, EverythingPlaysSilently) {
    Audio::Close();
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied, because the text getenv points to may be gone once setenv changes the variable.
    const std::string kept = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    std::vector<std::string> warnings;
    Log::SetReceiver([&](std::string_view line, LogKind kind) {
        if (kind == LogKind::Warning) warnings.emplace_back(line);
    });
    EXPECT_FALSE(Audio::Open());
    // The receiver refers to a local variable, so it has to go before the test returns.
    Log::SetReceiver({});
    // A variable that was not set has to be removed again; setting it to empty text would not be
    // the same.
    before ? setenv("SDL_AUDIODRIVER", kept.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("runs silently")));

    const auto clip = std::make_shared<AudioClip>("pop", Wave(100));
    const Audio::Voice voice = Audio::Play(clip, 1, true);
    EXPECT_EQ(voice, 0u);
    EXPECT_FALSE(Audio::IsSounding(voice));
    // Voice 0 is accepted by these calls and does nothing, so callers need not check for a device.
    // The fault count below confirms it.
    Audio::SetVolume(voice, 0.5f);
    Audio::Stop(voice);
    EXPECT_EQ(Audio::History().back(), "pop") << "what would have sounded is still known";
    EXPECT_EQ(Faults::Count(), 0);
    Audio::ClearHistory();
}

}  // namespace
}  // namespace Tolva
