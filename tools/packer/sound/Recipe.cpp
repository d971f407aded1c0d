/*
 * Reads sounds from text, line by line: a line that starts with '[' opens a recipe, and other
 * lines add a layer to the latest one. Settings are key=value words, and tables of member pointers
 * say which field a key fills, so fields that are not named keep their defaults. The small parsers
 * throw a plain message, and ParseRecipes adds the file and line to it. Glide::At, which the
 * synthesiser uses to follow a parsed glide through a note, relies on the checks made here.
 */
#include "tools/packer/sound/Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/base/Faults.h"
#include "tools/packer/sound/Voices.h"

namespace Tolva {
namespace {

constexpr float LongestLayer = 10;

// A new numeric setting needs a field and an entry here; ParseLayer then accepts it, though any
// limit on its range must be added there.
const std::map<std::string, float SoundLayer::*> LayerNumbers{
    {"at", &SoundLayer::at},         {"length", &SoundLayer::length},
    {"step", &SoundLayer::step},     {"attack", &SoundLayer::attack},
    {"decay", &SoundLayer::decay},   {"gain", &SoundLayer::gain},
    {"q", &SoundLayer::q},           {"vibrato", &SoundLayer::vibrato},
    {"wobble", &SoundLayer::wobble}, {"drive", &SoundLayer::drive},
    {"repeat", &SoundLayer::repeat}, {"rise", &SoundLayer::rise},
    {"fade", &SoundLayer::fade},     {"scatter", &SoundLayer::scatter},
    {"breath", &SoundLayer::breath}, {"formant", &SoundLayer::formant},
};
const std::map<std::string, Glide SoundLayer::*> LayerGlides{
    {"low", &SoundLayer::low},
    {"high", &SoundLayer::high},
    {"band", &SoundLayer::band},
    {"tremolo", &SoundLayer::tremolo},
};
const std::map<std::string, float Recipe::*> RecipeNumbers{
    {"level", &Recipe::level},
    {"transpose", &Recipe::transpose},
    {"reverb", &Recipe::reverb},
    {"echo", &Recipe::echo},
};

// An empty text yields no piece and is refused, and a separator at the end adds none. Two in a row
// give an empty piece: in words that is a silent syllable, in a pitch it is a fault.
std::vector<std::string> Pieces(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    Require(!pieces.empty(), "a value is missing");
    return pieces;
}

float ParseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing `end` refuses trailing characters, as in "12x"; isfinite refuses "inf" and "nan",
    // which from_chars reads as numbers.
    Require(error == std::errc() && end == text.data() + text.size() && std::isfinite(value), "'{}' is no number",
            text);
    return value;
}

// "440", or a note name such as "A4", "F#5" or "Bb3".
float ParseFrequency(std::string_view text) {
    // A letter's position is its semitones above C, with dots for the black keys. C5 gives 0 - 9 =
    // -9, so 440 * 2^(5 - 4 - 9/12) = 523.25 Hz.
    constexpr std::string_view Scale = "C.D.EF.G.A.B";
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return ParseNumber(text);
    float semitones = static_cast<float>(Scale.find(text[0])) - static_cast<float>(Scale.find('A'));
    text.remove_prefix(1);
    if (text.starts_with('#') || text.starts_with('b')) {
        semitones += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return 440 * std::exp2(ParseNumber(text) - 4 + semitones / 12);
}

Glide ParseGlide(const std::string& text) {
    Glide glide;
    for (const std::string& point : Pieces(text, '>')) {
        glide.points.push_back(ParseFrequency(point));
        // Glide::At divides by a point and raises the ratio to a power, so zero or negative points
        // have no meaning there.
        Require(glide.points.back() > 0, "a frequency must be above 0");
    }
    return glide;
}

template <class Apply>
void ForEachSetting(std::istream& words, Apply apply) {
    for (std::string word; words >> word;) {
        // Words split at whitespace, so none may stand around the '='. When a key is repeated, the
        // last one wins.
        const size_t equals = word.find('=');
        Require(equals != std::string::npos, "'{}' should be key=value", word);
        apply(word.substr(0, equals), word.substr(equals + 1));
    }
}

SoundLayer ParseLayer(const std::string& line) {
    SoundLayer layer;
    std::istringstream words(line);
    words >> layer.voice;
    Require(IsVoice(layer.voice), "there is no voice '{}'", layer.voice);
    ForEachSetting(words, [&](const std::string& key, const std::string& value) {
        if (key == "pitch") {
            // Drops the default 440 Hz note, which would otherwise play before the written ones.
            layer.pitch.clear();
            for (const std::string& note : Pieces(value, ',')) layer.pitch.push_back(ParseGlide(note));
        } else if (key == "words") {
            layer.syllables = Pieces(value, '-');
        } else if (LayerGlides.contains(key)) {
            layer.*LayerGlides.at(key) = ParseGlide(value);
        } else {
            Require(LayerNumbers.contains(key), "a layer has no setting '{}'", key);
            layer.*LayerNumbers.at(key) = ParseNumber(value);
        }
    });
    // Length, attack and q are divisors in the envelope and the filters.
    Require(
        layer.length > 0 && layer.attack > 0 && layer.q > 0 && layer.repeat >= 1 && layer.at >= 0 && layer.step >= 0,
        "length, attack and q must be above 0, repeat at least 1, at and step not negative");
    // This counts one step more than the last note's start, which leaves room for the 0.8 of a
    // step that PlayLayer may add with scatter. At 0.5, length 0.2, step 0.25, repeat 2 and 3
    // notes give 0.5 + 0.2 + 1.5 = 2.2 seconds.
    Require(layer.at + layer.length + layer.step * layer.repeat * layer.pitch.size() <= LongestLayer,
            "a layer must end within {} seconds", LongestLayer);
    Require(layer.voice != "say" || !layer.syllables.empty(), "say needs words");
    return layer;
}

Recipe ParseHeading(const std::string& line, const std::vector<Recipe>& earlier) {
    const size_t close = line.find(']');
    Require(close != std::string::npos && close > 1, "a sound begins with [name]");
    Recipe recipe;
    std::istringstream words(line.substr(close + 1));
    ForEachSetting(words, [&](const std::string& key, const std::string& value) {
        if (key == "like") {
            const auto model = std::ranges::find(earlier, value, &Recipe::name);
            Require(model != earlier.end(), "no sound '{}' stands earlier in this file", value);
            // The copy takes the layers too and overwrites settings already read, so "like" must
            // come first: "like=a level=2" keeps level 2, "level=2 like=a" does not. Layers below
            // the heading are added to the copied ones.
            recipe = *model;
        } else {
            Require(RecipeNumbers.contains(key), "a sound has no setting '{}'", key);
            recipe.*RecipeNumbers.at(key) = ParseNumber(value);
        }
    });
    // Set last, because "like" also copies the model's name.
    recipe.name = line.substr(1, close - 1);
    return recipe;
}

}  // namespace

float Glide::At(float progress) const {
    if (points.size() == 1) return points[0];
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    // The cap lets progress 1 use the last segment with exponent 1. For 440>880, progress 0.5
    // gives 440 * 2^0.5 = 622 Hz. There must be at least one point.
    const size_t from = std::min(static_cast<size_t>(place), points.size() - 2);
    return points[from] * std::pow(points[from + 1] / points[from], place - static_cast<float>(from));
}

std::vector<Recipe> ParseRecipes(std::string_view text, std::string_view file) {
    std::vector<Recipe> recipes;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // On a blank line the search returns npos, which erases the whole line.
        line.erase(0, line.find_first_not_of(" \t\r"));
        if (line.empty() || line[0] == '#') continue;
        try {
            if (line[0] == '[') {
                recipes.push_back(ParseHeading(line, recipes));
            } else {
                Require(!recipes.empty(), "a layer needs a [name] above it");
                recipes.back().layers.push_back(ParseLayer(line));
            }
        } catch (const Fault& fault) {
            Fail("{}:{}: {}", file, number, fault.what());
        }
    }
    return recipes;
}

}  // namespace Tolva
