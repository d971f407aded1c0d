/*
 * Builds a voice clip's name from model, mood and take, and plays it on Global::Live2DAudioSource.
 * Speak tries the mood's file, then the plain one of the same take. It looks for both before
 * touching the source, so when neither exists the previous voice goes on.
 */
#include "core/audio/CharacterVoice.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "core/audio/AudioSeWavManager.h"
#include "core/audio/Music.h"
#include "engine/assets/Package.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/base/Shutdown.h"
#include "engine/base/Strings.h"

namespace Tolva::CharacterVoice {
namespace {

constexpr std::string_view PlainMood = "talk";
constexpr std::string_view PlainMoods[] = {"0", "Idle", "Talk"};

// Counts from 0 and is shared by all models. Speak moves it on by 1 or 2 modulo 3, so take 1 is
// followed by 2 or 0.
int lastTake = 0;
const ResetAtShutdown reset{lastTake};

bool Exists(const std::string& sound) {
    return std::filesystem::exists(Package::Resource("Audio/Se/" + sound, ".wav"));
}

}  // namespace

std::string SoundName(std::string_view model, std::string_view mood, int take) {
    // Compared before lowering, so "Idle" turns into "talk" but "idle" stays "idle".
    const bool plain = std::ranges::find(PlainMoods, mood) != std::end(PlainMoods);
    return fmt::format("voice_{}_{}{}", ToLower(model), plain ? PlainMood : ToLower(mood), take + 1);
}

void Speak(std::string_view model, std::string_view mood) {
    if (!Global::Live2DAudioSource || !AudioSeWavManager::Instance) return;
    // Never the same take twice running.
    lastTake = (lastTake + 1 + Random::Cosmetic().Range(0, Takes - 1)) % Takes;
    std::string sound = SoundName(model, mood, lastTake);
    if (!Exists(sound)) sound = SoundName(model, "Talk", lastTake);
    if (!Exists(sound)) return;
    AudioSource& source = *Global::Live2DAudioSource;
    source.Clear();
    source.clip = AudioSeWavManager::Instance->GetAudioClip(sound);
    source.Play();
}

}  // namespace Tolva::CharacterVoice
