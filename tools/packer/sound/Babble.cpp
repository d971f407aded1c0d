// Speech without words: a buzzing source shaped by three moving mouth resonances, with hiss for the consonants.
#include <array>
#include <map>
#include <string_view>

#include "engine/base/Random.h"
#include "tools/packer/sound/Voices.h"

namespace Tolva {
namespace {

// Frequencies are in hertz; voicing and hiss are gains. A default Mouth has both gains at 0, so it
// is silent, which is how MouthAt expresses a pause.
struct Mouth {
    std::array<float, 3> formants{500, 1500, 2500};
    float voicing = 0;
    float hiss = 0;
    float hissFrequency = 3000;
};

// A key is a set of letters that share one mouth. MouthAt takes the first key that contains the
// letter, so a letter belongs in one key.
const std::map<std::string_view, Mouth> Mouths{
    {"a", {{800, 1250, 2700}, 1}},
    {"e", {{500, 1950, 2650}, 1}},
    {"i", {{320, 2350, 3000}, 0.9f}},
    {"o", {{480, 850, 2650}, 1}},
    {"u", {{350, 1000, 2400}, 0.9f}},
    {"mn", {{260, 1200, 2500}, 0.4f}},
    {"lr", {{380, 1400, 2400}, 0.45f}},
    {"wv", {{320, 700, 2300}, 0.6f}},
    {"y", {{290, 2300, 3000}, 0.6f}},
    {"bdg", {{220, 1400, 2400}, 0.15f, 0.04f, 1500}},
    {"zj", {{280, 1800, 2600}, 0.3f, 0.12f, 4800}},
    {"sx", {{320, 1700, 2600}, 0, 0.2f, 6000}},
    {"tc", {{320, 1800, 2600}, 0, 0.15f, 4200}},
    {"kq", {{320, 1900, 2400}, 0, 0.18f, 2200}},
    {"pf", {{300, 900, 2300}, 0, 0.12f, 1000}},
    {"h", {{600, 1500, 2600}, 0.05f, 0.16f, 1600}},
};

constexpr std::array<float, 3> FormantGains{1, 0.7f, 0.3f};
constexpr std::array<float, 3> FormantSharpness{4, 7, 9};
constexpr float VowelWeight = 3;     // A vowel lasts this many consonants.
constexpr float SpokenShare = 0.9f;  // The rest of a syllable's time is a gap.
constexpr float MouthSeconds = 0.012f;

bool IsVowel(char letter) {
    return std::string_view("aeiou").find(letter) != std::string_view::npos;
}

// Anything but a known letter is a pause.
Mouth MouthAt(const std::string& syllable, float progress) {
    // For "ka" the weights add up to 1 + 3 = 4, so k holds until progress 0.225 and a until 0.9;
    // after that no letter is left and the pause is returned. An empty syllable is a pause
    // throughout.
    const auto weightOf = [](char letter) { return IsVowel(letter) ? VowelWeight : 1.0f; };
    float total = 0;
    for (char letter : syllable) total += weightOf(letter);
    float place = total * progress / SpokenShare;
    for (char letter : syllable) {
        place -= weightOf(letter);
        if (place >= 0) continue;
        for (const auto& [letters, mouth] : Mouths) {
            if (letters.find(letter) != std::string_view::npos) return mouth;
        }
        break;
    }
    return {};
}

void MoveToward(Mouth& mouth, const Mouth& target) {
    // Called once a sample, this moves voicing about 1/529 of the way, a time constant of 12 ms;
    // formants take 24, hiss 6 and its frequency 3. Without the glide the sound would jump at each
    // new letter.
    constexpr float Rate = 1 / (MouthSeconds * SampleRate);
    for (size_t f = 0; f < mouth.formants.size(); ++f) {
        mouth.formants[f] = std::lerp(mouth.formants[f], target.formants[f], Rate / 2);
    }
    mouth.voicing = std::lerp(mouth.voicing, target.voicing, Rate);
    mouth.hiss = std::lerp(mouth.hiss, target.hiss, Rate * 2);
    mouth.hissFrequency = std::lerp(mouth.hissFrequency, target.hissFrequency, Rate * 4);
}

}  // namespace

Samples Babble(const SoundLayer& layer, const Samples& frequency, Random& random) {
    Samples out(frequency.size());
    Mouth mouth;
    std::array<SweepFilter, 3> resonances;
    SweepFilter hiss;
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // With 3 syllables over 8820 samples, i = 4410 gives 13230 / 8820 = syllable 1, and the
        // remainder 4410 gives progress 0.5. The list must not be empty, since entry 0 is read
        // first.
        const size_t syllable = i * layer.syllables.size() / out.size();
        const float progress = static_cast<float>(i * layer.syllables.size() % out.size()) / out.size();
        MoveToward(mouth, MouthAt(layer.syllables[syllable], progress));

        // Each syllable arches a little, and every other one is stressed.
        const float lilt = std::sin(progress * Turn / 2) * (syllable % 2 == 0 ? 1.2f : 0.3f);
        const float increment = frequency[i] * FromSemitones(lilt) / SampleRate;
        // Summing increments keeps the wave unbroken while the pitch moves; the wrap keeps phase
        // below 1, as Sawtooth needs.
        phase = std::fmod(phase + increment, 1.0f);
        const float noise = random.Between(-1, 1);
        const float source = Sawtooth(phase, increment) + layer.breath * noise;

        float voiced = -0.2f * std::sin(Turn * phase);
        for (size_t f = 0; f < resonances.size(); ++f) {
            const float formant = mouth.formants[f] * layer.formant;
            voiced += FormantGains[f] * resonances[f].Step(source, formant, FormantSharpness[f]).band;
        }
        // The hiss filter steps even while its gain is 0, so its state is already running when a
        // consonant fades in.
        out[i] = mouth.voicing * voiced + mouth.hiss * hiss.Step(noise, mouth.hissFrequency, 2).band;
    }
    return out;
}

}  // namespace Tolva
