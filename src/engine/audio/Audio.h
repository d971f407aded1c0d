// The sound device. Until it is opened, and when there is none, everything plays silently.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Tolva::Audio {

// One playing of a clip. It stays safe to use after the sound has ended; 0 is no sound.
using Voice = uint64_t;

// Gives whether there is a device.
bool Open();
void Close();

// A compressed clip that loops is streamed; there is one such stream at a time.
Voice Play(const AudioClipPtr& clip, float volume, bool loop);
void SetVolume(Voice voice, float volume);
void Stop(Voice voice);
bool IsSounding(Voice voice);

// The names of the clips played last, oldest first, device or not.
const std::deque<std::string>& History();
void ClearHistory();

}  // namespace Tolva::Audio
