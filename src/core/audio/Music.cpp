/*
 * Plays music and character voices on two of the scene's sources, with GameResManager as the clip
 * cache. A missing music clip is loaded from "Audio/bgm/", a missing voice is built from its
 * cached bundle, and the result is cached for next time. Without GameResManager music still plays,
 * but voices do not.
 */
#include "core/audio/Music.h"

#include <fmt/format.h>

#include "core/Global.h"
#include "core/resources/ResManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Tolva::Global {

void CommonBgmPlay(std::string_view BgmName) {
    if (!BgmAudioSource || BgmAudioSource->Holds(BgmName)) return;
    BgmAudioSource->Clear();
    AudioClipPtr clip;
    // Asks whether the name is known, not whether it has a clip, because a remembered miss is a
    // null entry.
    if (GameResManager && GameResManager->HoldsAudioClip(BgmName)) {
        clip = GameResManager->GetAudioClip(BgmName);
    } else {
        clip = AudioClip::Load(fmt::format("Audio/bgm/{}", BgmName));
        // A missing clip is remembered too, so that it is looked for once.
        if (GameResManager) GameResManager->AddAudioClip(BgmName, clip);
    }
    BgmAudioSource->clip = clip;
    BgmAudioSource->Play();
}

void StopBgm() {
    if (BgmAudioSource) BgmAudioSource->Clear();
}

void CommonLive2DPlay(std::string_view MusicName) {
    if (!Live2DAudioSource) return;
    Live2DAudioSource->Clear();
    // The previous voice is already cut here, so each return below leaves silence.
    if (!GameResManager) return;
    AudioClipPtr clip = GameResManager->GetAudioClip(MusicName);
    if (!clip) {
        const std::shared_ptr<const Bundle> bundle = GameResManager->GetAssetBundle(MusicName);
        const std::string* encoded = bundle ? bundle->Find(std::string(MusicName)) : nullptr;
        if (!encoded) return;
        clip = std::make_shared<AudioClip>(std::string(MusicName), *encoded);
        GameResManager->AddAudioClip(MusicName, clip);
    }
    Live2DAudioSource->clip = clip;
    Live2DAudioSource->Play();
}

}  // namespace Tolva::Global
