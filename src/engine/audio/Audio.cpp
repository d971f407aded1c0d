/*
 * Plays clips through SDL_mixer along two paths: a looping compressed clip goes to the single
 * music stream, anything else to one of a fixed set of mixer channels. Both paths draw voices from
 * one rising counter, so a voice whose slot has been reused or cleared matches nothing, and later
 * calls with it do nothing. The mixer reads clip memory while it plays, so the records here hold
 * the clips as well as the voices.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"

namespace Tolva::Audio {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;
constexpr int ChannelCount = 48;
constexpr size_t HistoryLength = 64;
// A blast can start one sound for each of thirty pieces at once, which would add up to a bang.
constexpr uint64_t SameSoundGapMs = 35;
// Samples up to this size pass unchanged; louder ones are squeezed into the 0.3 that is left below
// full scale.
constexpr float LimiterKnee = 0.7f;

// The clip is kept because the mixer reads its memory for as long as it plays.
struct Channel {
    Voice voice = 0;
    AudioClipPtr clip;
    uint64_t startedMs = 0;
};

bool isOpen = false;
Voice lastVoice = 0;
std::array<Channel, ChannelCount> channels;
Channel stream;
Mix_Music* music = nullptr;
std::deque<std::string> history;

const ResetAtShutdown reset{[] {
    // Close leaves the history alone, so it is emptied separately.
    Close();
    history.clear();
}};

// Rounds off the peaks of a crowded mix instead of letting them clip. Runs on the audio thread.
void Limit(void*, Uint8* bytes, int size) {
    for (float& sample : std::span(reinterpret_cast<float*>(bytes), size / sizeof(float))) {
        const float excess = std::abs(sample) - LimiterKnee;
        if (excess <= 0) continue;
        // The curve leaves the knee at slope 1, so there is no audible corner, and tanh keeps the
        // result within full scale. A sample of 1.0 has an excess of 0.3 and becomes 0.7 + 0.3 *
        // tanh(1), about 0.93; -1.0 becomes about -0.93.
        sample = std::copysign(LimiterKnee + (1 - LimiterKnee) * std::tanh(excess / (1 - LimiterKnee)), sample);
    }
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

bool IsStream(Voice voice) {
    return voice != 0 && voice == stream.voice;
}

std::optional<int> ChannelOf(Voice voice) {
    const auto found = std::ranges::find(channels, voice, &Channel::voice);
    // Unused channels carry voice 0, so looking up 0 would find an idle one; it has to be refused
    // here.
    if (voice == 0 || found == channels.end()) return std::nullopt;
    return static_cast<int>(found - channels.begin());
}

bool HasJustStarted(const AudioClipPtr& clip) {
    return std::ranges::any_of(channels, [&](const Channel& channel) {
        // A record outlives its sound, so a very short clip that has already ended still counts. A
        // repeat after 20 ms is dropped, one after 35 ms plays.
        return channel.clip == clip && SDL_GetTicks64() - channel.startedMs < SameSoundGapMs;
    });
}

void StopStream() {
    // The music goes first because it still reads the bytes of the clip that the next line may
    // release.
    if (music) Mix_FreeMusic(std::exchange(music, nullptr));
    stream = {};
}

Voice PlayStream(const AudioClipPtr& clip, float volume) {
    StopStream();
    const std::string& bytes = clip->Encoded();
    // SDL_TRUE hands the small reader object to the mixer to free. The bytes stay the clip's own,
    // which is why the stream record keeps the clip.
    music = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
    if (!music) {
        // The former stream has already been stopped by now, so a failure leaves silence.
        Faults::Report(fmt::format("The music {} cannot be read: {}", clip->File(), Mix_GetError()));
        return 0;
    }
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(music, -1);
    stream = {++lastVoice, clip};
    return stream.voice;
}

Voice PlayOnChannel(const AudioClipPtr& clip, float volume, bool loop) {
    const int channel = Mix_GroupAvailable(-1);
    // With all 48 channels busy the new sound is dropped and no other is cut off. Samples comes
    // last in the test, so a dropped sound is not decoded for nothing. Loops are exempt from the
    // gap.
    if (channel < 0 || (!loop && HasJustStarted(clip)) || !clip->Samples()) return 0;
    // A mixer channel keeps the volume of its last sound, so the new one is set before playing
    // starts.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, clip->Samples(), loop ? -1 : 0);
    channels.at(channel) = {++lastVoice, clip, SDL_GetTicks64()};
    return lastVoice;
}

}  // namespace

// Some sound libraries write their own complaints straight to the terminal while they look for a device. The
// warning below says it once, so their lines are kept off the terminal while the device opens.
class QuietStandardError {
public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only if the original was saved, as the destructor could not bring it back
        // otherwise.
        if (saved_ >= 0 && nothing >= 0) dup2(nothing, STDERR_FILENO);
        if (nothing >= 0) close(nothing);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

bool Open() {
    if (isOpen) return true;
    {
        // This block ends before the warning is written, so standard error is restored by then.
        const QuietStandardError quiet;
        // The final 0 allows no departure from the requested format, so Limit can read the mixed
        // buffer as floats on any device.
        isOpen = Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) == 0;
    }
    if (!isOpen) {
        Log::Warning(fmt::format("No sound device, so the game runs silently: {}", Mix_GetError()));
        return false;
    }
    // The same count sizes the channels array, so an index from the mixer fits it.
    Mix_AllocateChannels(ChannelCount);
    Mix_SetPostMix(Limit, nullptr);
    return true;
}

void Close() {
    // A second call returns here, so the reset at shutdown may follow an explicit Close.
    if (!std::exchange(isOpen, false)) return;
    StopStream();
    Mix_HaltChannel(-1);
    channels = {};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Voice Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) return 0;
    // Recorded before the device check, and also for sounds that are then dropped.
    history.push_back(clip->Name());
    if (history.size() > HistoryLength) history.pop_front();
    if (!isOpen) return 0;
    return loop && clip->IsCompressed() ? PlayStream(clip, volume) : PlayOnChannel(clip, volume, loop);
}

void SetVolume(Voice voice, float volume) {
    if (IsStream(voice)) Mix_VolumeMusic(MixerVolume(volume));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
}

void Stop(Voice voice) {
    if (IsStream(voice)) StopStream();
    if (const auto channel = ChannelOf(voice)) {
        Mix_HaltChannel(*channel);
        channels.at(*channel) = {};
    }
}

bool IsSounding(Voice voice) {
    const auto channel = ChannelOf(voice);
    // A channel's record stays after its sound ends, so the mixer is asked too. The stream repeats
    // without end, so its record is enough.
    return IsStream(voice) || (channel && Mix_Playing(*channel));
}

const std::deque<std::string>& History() {
    return history;
}

void ClearHistory() {
    history.clear();
}

}  // namespace Tolva::Audio
