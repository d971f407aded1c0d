// The babble that each character speaks in, on the character voice source: a few takes for each mood of each model,
// so that a run of lines never sounds the same twice over.
#pragma once

#include <string>
#include <string_view>

namespace Tolva::CharacterVoice {

inline constexpr int Takes = 3;

// "voice_mira_happy2" for take 1 of the model "Mira" in the mood "Happy". A model speaks for itself, so an animal form
// has its own voice. "0", "Idle" and "Talk" are no feeling of their own and speak in the plain "talk" voice.
std::string SoundName(std::string_view model, std::string_view mood, int take);

// Cuts off what the character voice source said last. Each time another take; a mood with no voice of its own speaks
// plainly, and a model with no voice says nothing.
void Speak(std::string_view model, std::string_view mood);

}  // namespace Tolva::CharacterVoice
