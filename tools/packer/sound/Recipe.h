// A sound as docs/sound.md describes it: layers of simple voices, read from text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tolva {

// A positive value that glides through its points, evenly in ratio, over the life of a note.
struct Glide {
    std::vector<float> points;

    explicit operator bool() const { return !points.empty(); }
    float At(float progress) const;
};

// Times are seconds, frequencies hertz, intervals semitones.
struct SoundLayer {
    std::string voice;
    std::vector<Glide> pitch{Glide{{440}}};  // One note each.
    std::vector<std::string> syllables;
    Glide low, high, band, tremolo;
    float at = 0;
    float length = 0.2f;
    float step = 0;
    float attack = 0.003f;
    float decay = 4;
    float gain = 1;
    float q = 0.8f;
    float vibrato = 0;
    float wobble = 6;
    float drive = 0;
    float repeat = 1;
    float rise = 0;
    float fade = 1;
    float scatter = 0;
    float formant = 1.15f;
    float breath = 0.1f;
};

struct Recipe {
    std::string name;
    std::vector<SoundLayer> layers;
    float level = 0;  // Decibels above the common loudness.
    float transpose = 0;
    float reverb = 0;
    float echo = 0;
};

// A mistake is a fault that names `file` and the line.
std::vector<Recipe> ParseRecipes(std::string_view text, std::string_view file);

}  // namespace Tolva
