/*
 * Loads a packaged sound, trying .wav before .ogg, and keeps the file's bytes as read. Samples
 * decodes them when first asked and keeps the chunk until the destructor frees it.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include "engine/assets/Package.h"
#include "engine/base/Faults.h"
#include "engine/base/Files.h"

namespace Tolva {

AudioClipPtr AudioClip::Load(std::string_view resourcePath) {
    for (const char* extension : {".wav", ".ogg"}) {
        const std::filesystem::path file = Package::Resource(resourcePath, extension);
        if (auto bytes = Files::TryRead(file)) {
            return std::make_shared<AudioClip>(file.stem(), std::move(*bytes), std::string(resourcePath) + extension);
        }
    }
    Faults::ReportMissing("sound", resourcePath);
    return nullptr;
}

// Members are initialised in the order of their declaration, so name_ is ready when file_ falls
// back to it; the parameter has been moved from by then.
AudioClip::AudioClip(std::string name, std::string encoded, std::string file)
    : name_(std::move(name)), encoded_(std::move(encoded)), file_(file.empty() ? name_ : std::move(file)) {
    ++live_;
}

AudioClip::~AudioClip() {
    --live_;
    if (samples_) Mix_FreeChunk(samples_);
}

Mix_Chunk* AudioClip::Samples() {
    // A failed decode is remembered, so later calls return null without another try or report.
    if (samples_ || malformed_) return samples_;
    samples_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(encoded_.data(), static_cast<int>(encoded_.size())), SDL_TRUE);
    malformed_ = !samples_;
    if (malformed_) Faults::Report(fmt::format("The sound {} cannot be read: {}", file_, Mix_GetError()));
    return samples_;
}

}  // namespace Tolva
