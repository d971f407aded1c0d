/*
 * Reads a storyboard line by line into a movie's settings and its layers, and works out how far a
 * layer has moved and how opaque it is at a given time. Each line is split into words, then into
 * key=value options, which ReadMovie or ReadLayer checks and stores. The movie line has to come
 * first, because a layer's default place depends on the frame size. Faults carry the number of
 * their line. Rendering relies on the checks made here, such as even sides, an end after each
 * start and words for each edition.
 */
#include "tools/packer/movie/Storyboard.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

#include "engine/base/Faults.h"
#include "engine/base/Strings.h"
#include "tools/packer/PackContext.h"

namespace Tolva {
namespace {

// A line's words; a value in double quotes may hold spaces: en="Light the sky".
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ' || line[at] == '\t') {
            ++at;
            continue;
        }
        std::string word;
        bool quoted = false;
        // Quotes only switch whether blanks end the word, and are dropped: en="Light the sky"
        // becomes the one word en=Light the sky. There is no escape, so a value cannot hold a
        // quote itself.
        for (; at < line.size() && (quoted || (line[at] != ' ' && line[at] != '\t')); ++at) {
            if (line[at] == '"') {
                quoted = !quoted;
            } else {
                word += line[at];
            }
        }
        Require(!quoted, "a quote is not closed");
        words.push_back(std::move(word));
    }
    return words;
}

float Number(std::string_view key, std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "8s" is refused rather than read as 8. An empty text is
    // refused too.
    Require(error == std::errc() && end == text.data() + text.size(), "{} wants a number, not \"{}\"", key, text);
    return value;
}

Vec2 Point(std::string_view key, std::string_view text) {
    const size_t comma = text.find(',');
    Require(comma != text.npos, "{} wants x,y, not \"{}\"", key, text);
    // Only the first comma splits, so "1,2,3" fails on "2,3".
    return {Number(key, text.substr(0, comma)), Number(key, text.substr(comma + 1))};
}

// "a" or "a>b".
template <class Value, class Read>
Motion<Value> Moving(std::string_view key, std::string_view text, Read read) {
    const size_t arrow = text.find('>');
    // Without an arrow both ends are equal and the value stands still. For a fade the ends are the
    // seconds in and out: "0.5" fades both ways, "0>1" only out.
    if (arrow == text.npos) return {read(key, text), read(key, text)};
    return {read(key, text.substr(0, arrow)), read(key, text.substr(arrow + 1))};
}

void ReadMovie(Storyboard& board, const std::map<std::string, std::string>& options) {
    for (const auto& [key, value] : options) {
        if (key == "size") {
            const size_t x = value.find('x');
            Require(x != value.npos, "size wants WIDTHxHEIGHT, not \"{}\"", value);
            board.size = {static_cast<int>(Number(key, value.substr(0, x))),
                          static_cast<int>(Number(key, value.substr(x + 1)))};
            // The movie is encoded as yuv420p, where each two by two pixels share their colour.
            Require(board.size.x > 0 && board.size.y > 0 && board.size.x % 2 == 0 && board.size.y % 2 == 0,
                    "size wants even sides, as the encoder does");
        } else if (key == "fps") {
            // The cast drops fractions, so 23.976 becomes 23, and 0.5 becomes 0 and is refused.
            board.fps = static_cast<int>(Number(key, value));
            Require(board.fps >= 1 && board.fps <= 60, "fps wants 1 to 60");
        } else if (key == "seconds") {
            board.seconds = Number(key, value);
            Require(board.seconds > 0 && board.seconds <= 60, "seconds wants more than 0 and at most 60");
        } else if (key == "music") {
            board.music = value;
        } else if (key == "musicfade") {
            board.musicFade = Number(key, value);
        } else {
            Fail("movie has no option \"{}\"", key);
        }
    }
}

// The layer comes in with its kind, line and art set. An option that belongs to the other kind
// falls through to the last branch and is refused there, as an unknown one is. Options arrive
// sorted by key and not as written, so whatever depends on two of them is checked after the loop.
MovieLayer ReadLayer(MovieLayer layer, const std::map<std::string, std::string>& options, Vec2i size) {
    // Without at=, a layer stands in the middle.
    layer.at = {Vec2(size) / 2.f, Vec2(size) / 2.f};
    bool timed = false;
    for (const auto& [key, value] : options) {
        if (key == "time") {
            // The first dash splits, so a negative start leaves an empty number before it and is
            // refused.
            const size_t dash = value.find('-');
            Require(dash != value.npos, "time wants START-END, not \"{}\"", value);
            layer.start = Number(key, value.substr(0, dash));
            layer.end = Number(key, value.substr(dash + 1));
            Require(layer.start >= 0 && layer.end > layer.start, "time wants an end after its start");
            timed = true;
        } else if (key == "fade") {
            layer.fade = Moving<float>(key, value, Number);
        } else if (key == "at") {
            layer.at = Moving<Vec2>(key, value, Point);
        } else if (key == "width" && layer.kind == MovieLayer::Kind::Picture) {
            layer.width = Moving<float>(key, value, Number);
            Require(layer.width.from > 0 && layer.width.to > 0, "width wants more than 0");
        } else if (key == "size" && layer.kind == MovieLayer::Kind::Text) {
            layer.fontSize = Number(key, value);
        } else if (key == "colour" && layer.kind == MovieLayer::Kind::Text) {
            layer.colour = value;
        } else if (key == "outline" && layer.kind == MovieLayer::Kind::Text) {
            layer.outline = value;
        } else if (layer.kind == MovieLayer::Kind::Text &&
                   std::ranges::find(PackEditions, std::string_view(key)) != PackEditions.end()) {
            layer.words[key] = value;
        } else {
            Fail("{} has no option \"{}\"", layer.kind == MovieLayer::Kind::Text ? "text" : "picture", key);
        }
    }
    Require(timed, "it wants a time=START-END");
    // The small allowance is for float rounding: with time=2.7-3 and fade=0.1>0.2 the time comes
    // out slightly below 0.3 and the fades slightly above.
    Require(layer.fade.from + layer.fade.to <= layer.end - layer.start + 1e-4f, "its fades are longer than its time");
    if (layer.kind == MovieLayer::Kind::Picture) {
        // The loop checks a width only where one is given; this catches a picture without any.
        Require(layer.width.from > 0, "a picture wants a width");
    } else {
        for (const std::string_view edition : PackEditions) {
            Require(layer.words.contains(std::string(edition)), "a text wants the words of each edition: {}=\"...\"",
                    edition);
        }
    }
    return layer;
}

// Eases in and out, with no speed at either end: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 stays
// 0.5. Clamping keeps the result within 0 to 1 for times outside the range.
float Smooth(float x) {
    x = std::clamp(x, 0.f, 1.f);
    return x * x * (3 - 2 * x);
}

}  // namespace

// Stays 0 before the start and 1 after the end. ReadLayer demands an end after the start, so the
// divisor is above 0.
float MovieLayer::Progress(float time) const {
    return Smooth((time - start) / (end - start));
}

// The end itself no longer counts, so a layer that starts where another ends does not overlap it
// by a frame. A fade of 0 is skipped, which also avoids dividing by it. With time=1-5 and
// fade=1>2, the time 4.5 gives 0.5 / 2 = 0.25, eased to 0.156.
float MovieLayer::Opacity(float time) const {
    if (time < start || time >= end) return 0;
    float opacity = 1;
    if (fade.from > 0) opacity = std::min(opacity, (time - start) / fade.from);
    if (fade.to > 0) opacity = std::min(opacity, (end - time) / fade.to);
    return Smooth(opacity);
}

Storyboard ParseStoryboard(std::string_view text) {
    Storyboard board;
    bool hasMovie = false;
    int number = 0;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // In a file with Windows line ends the carriage return would stick to the last value, and
        // "fps=24" would fail as a number.
        if (line.ends_with('\r')) line.pop_back();
        const size_t begin = line.find_first_not_of(" \t");
        // Only a "#" at the start makes a comment, so art such as "sheet#name" and colours can
        // hold one. Blank lines end here too, which is why words[0] exists below.
        if (begin == std::string::npos || line[begin] == '#') continue;
        try {
            const std::vector<std::string> words = Words(line);
            std::map<std::string, std::string> options;
            MovieLayer layer{.line = number};
            size_t first = 1;
            if (words[0] == "picture") {
                // A word with "=" in this place is an option, so the name of the art was left out.
                Require(words.size() > 1 && words[1].find('=') == std::string::npos, "picture wants the art it shows");
                layer.art = words[1];
                first = 2;
            } else if (words[0] == "text") {
                layer.kind = MovieLayer::Kind::Text;
            } else {
                Require(words[0] == "movie", "a line starts with movie, picture or text, not \"{}\"", words[0]);
                Require(!hasMovie, "there is only one movie line");
            }
            for (size_t i = first; i < words.size(); ++i) {
                // Only the first "=" splits, so a text may hold more of them.
                const size_t equals = words[i].find('=');
                Require(equals != std::string::npos && equals > 0, "\"{}\" wants the form key=value", words[i]);
                Require(options.emplace(words[i].substr(0, equals), words[i].substr(equals + 1)).second,
                        "{} is given twice", words[i].substr(0, equals));
            }
            if (words[0] == "movie") {
                // Layers read before the movie line would have been placed by the default size
                // instead of the real one.
                Require(board.layers.empty(), "the movie line comes before the layers");
                ReadMovie(board, options);
                hasMovie = true;
            } else {
                board.layers.push_back(ReadLayer(layer, options, board.size));
            }
        } catch (const Fault& fault) {
            Fail("line {}: {}", number, fault.what());
        }
    }
    Require(hasMovie, "line 1: it wants a movie line first: movie size=540x960 fps=24 seconds=8");
    Require(!board.layers.empty(), "line {}: it shows nothing; add a picture or text line", number);
    for (const MovieLayer& layer : board.layers) {
        // Only the start is checked: in a movie of 8 seconds, time=6-10 is allowed and simply cut
        // off at the end.
        Require(layer.start < board.seconds, "line {}: it starts after the movie's {} seconds", layer.line,
                board.seconds);
    }
    return board;
}

}  // namespace Tolva
