// A movie written as text: pictures from the art and short texts, each shown for a while, fading in and out and
// moving or growing as it goes. The movie is composed from them frame by frame.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Tolva {

// A value that goes from `from` to `to` over a layer's time, easing in and out.
template <class Value>
struct Motion {
    Value from{};
    Value to{};

    Value At(float progress) const { return from + (to - from) * progress; }
};

struct MovieLayer {
    enum class Kind { Picture, Text };

    int line = 0;  // Where it is written, for messages.
    Kind kind = Kind::Picture;
    std::string art;                           // A picture: "Texture/Home/harbour", or "file#symbol" for a sheet's.
    std::map<std::string, std::string> words;  // A text, by edition; "|" breaks a line.
    float start = 0;
    float end = 0;
    Motion<float> fade{0, 0};   // Seconds of fading in, and of fading out.
    Motion<Vec2> at;            // Centre, in movie pixels; the middle when not given.
    Motion<float> width{0, 0};  // A picture's width in movie pixels; its height follows.
    float fontSize = 40;
    std::string colour = "#ffffff";
    std::string outline = "#2b2350";

    // How far along its motion the layer is at `time` (eased), and how opaque it is.
    float Progress(float time) const;
    float Opacity(float time) const;
};

struct Storyboard {
    Vec2i size{540, 960};
    int fps = 24;
    float seconds = 8;
    std::string music;  // A tune of the sound step, such as "Start"; empty for a silent movie.
    float musicFade = 1;
    std::vector<MovieLayer> layers;  // Back to front.
};

// Throws, naming the line, on anything it cannot read.
Storyboard ParseStoryboard(std::string_view text);

}  // namespace Tolva
