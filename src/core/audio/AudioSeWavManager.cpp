/*
 * Caches effect clips by name and plays them, mostly through one source that Awake creates. Awake
 * also fills the cache and connects button clicks and animation events, so it has to run before
 * anything is played. One-shots overlap on the shared source, while Restart stops a source and
 * gives it a new clip. Both paths copy the volume from Global::SeAudioSource, which must be set by
 * then.
 */
#include "core/audio/AudioSeWavManager.h"

#include "core/audio/Music.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Package.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Files.h"
#include "engine/widgets/Button.h"

namespace Tolva {
namespace {

const std::string SePath = "Audio/Se/";
constexpr int ComboSounds = 12;

}  // namespace

TOLVA_COMPONENT(AudioSeWavManager);

void AudioSeWavManager::Awake() {
    Instance = this;
    // A source of its own, so that stopping it or setting its volume never touches the player's setting.
    sysAudioSource = GetNode().AddComponent<AudioSource>();
    for (const auto& file : Files::List(Package::Resource(SePath, ""))) GetAudioClip(file.stem().string());

    // Clicks take the path that ignores CanEnd, so buttons still sound while it is set; the
    // animation events below go through PlaySysAudioSe and fall silent.
    Button::SetSoundPlayer(WhileAlive([this](const std::string& sound) { PlaySysAudioSe1(sound); }), "click");
    Animator::SetFallbackHandler([](const AnimationEvent& event) {
        if (event.name != "PlayAudio") return false;
        Instance->PlaySysAudioSe(event.argument);
        return true;
    });
}

bool AudioSeWavManager::AddAudioClip(std::string_view name, AudioClipPtr audio) {
    return CachAudioClip.emplace(name, std::move(audio)).second;
}

AudioClipPtr AudioSeWavManager::GetAudioClip(std::string_view name) {
    if (const auto cached = CachAudioClip.find(name); cached != CachAudioClip.end()) return cached->second;
    const AudioClipPtr clip = AudioClip::Load(SePath + std::string(name));
    AddAudioClip(name, clip);
    return clip;
}

void AudioSeWavManager::PlaySysAudioSe(std::string_view name) {
    if (!CanEnd) PlaySysAudioSe1(name);
}

void AudioSeWavManager::PlaySysAudioSe1(std::string_view name) {
    sysAudioSource->SetVolume(Global::SeAudioSource->GetVolume());
    sysAudioSource->PlayOneShot(GetAudioClip(name));
}

void AudioSeWavManager::PlaySysAudio(std::string_view name, bool isLoop) {
    sysAudioSource->loop = isLoop;
    Restart(*sysAudioSource, name);
}

void AudioSeWavManager::PlayAudioClip(AudioSource& aus, std::string_view name) {
    if (!aus.Holds(name)) Restart(aus, name);
}

void AudioSeWavManager::Restart(AudioSource& source, std::string_view name) {
    source.Stop();
    source.SetVolume(Global::SeAudioSource->GetVolume());
    source.clip = GetAudioClip(name);
    source.Play();
}

void AudioSeWavManager::PlayCombAudio(int comb) {
    if (comb == 0) return;
    // The names count from 0 and stop at 11: comb 1 plays "match_explode00", 11 plays
    // "match_explode10", and 12 or more plays "match_explode11". A negative comb also gets the
    // last one.
    const int step = comb > 0 && comb < ComboSounds ? comb : ComboSounds;
    PlaySysAudioSe1(fmt::format("match_explode{:02}", step - 1));
}

void AudioSeWavManager::StopAll() {
    sysAudioSource->Stop();
}

// The next request for a name loads its clip again.
void AudioSeWavManager::ClearAll() {
    CachAudioClip.clear();
}

}  // namespace Tolva
