/*
 * Renders each storyboard into one MP4 per edition. PackMovie parses the text, turns every layer
 * into an SVG drawing, rasterises the drawings, composes them frame by frame and has ffmpeg encode
 * the result, with a tune if the storyboard names one. Layers, drawings and bitmaps share one
 * index all the way, and that order is also the painting order. The finished movie goes through
 * the cache under a key made of everything that was drawn or played. Tunes are read from the
 * packed output, so sound has to be written before movies.
 */
#include "tools/packer/movie/MovieStep.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "engine/base/Faults.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/render/Bitmap.h"
#include "tools/packer/PackContext.h"
#include "tools/packer/RunProgram.h"
#include "tools/packer/art/Drawing.h"

namespace Tolva {
namespace {

namespace fs = std::filesystem;

// Part of the cache key: change it whenever the same storyboard would come out differently.
constexpr std::string_view MovieVersion = "movie 1";
// How many frames are composed side by side before they are written out.
constexpr size_t FramesAtOnce = 16;

// The art is named "file" or "file#drawing". A file with exactly one drawing, named like the file
// itself, may go without the second part; whatever else it holds makes it a sheet, of which one
// drawing must be picked.
Drawing PictureDrawing(const PackContext& context, const MovieLayer& layer, std::string_view edition) {
    const size_t hash = layer.art.find('#');
    const std::string fileName = layer.art.substr(0, hash);
    const fs::path file = context.Options().content / "art" / (fileName + ".svg");
    Require(!fileName.empty() && fileName.find("..") == std::string::npos && fs::is_regular_file(file),
            "there is no art \"{}\" (content/art/{}.svg)", fileName, fileName);
    std::vector<Drawing> drawings = ReadDrawings(file, edition);
    const std::string symbol = hash == std::string::npos ? "" : layer.art.substr(hash + 1);
    // The order of the two tests matters: front() is only reached when there is exactly one
    // drawing, so an empty file counts as a sheet and ends in one of the faults below.
    const bool isSheet = drawings.size() != 1 || drawings.front().name != file.stem().string();
    Require(!isSheet || !symbol.empty(), "\"{}\" is a sheet: name a drawing of it, \"{}#name\"", fileName, fileName);
    const auto found = symbol.empty() ? drawings.begin() : std::ranges::find(drawings, symbol, &Drawing::name);
    Require(found != drawings.end(), "\"{}\" has no drawing \"{}\"", fileName, symbol);

    Drawing drawing = *found;
    // Rasterised for the widest moment of its motion, so that growing does not blur it. A drawing
    // of 100 by 50 with width=200>400 becomes 400 by 200 pixels, with Bitmap::MaxSide as the limit
    // for a side.
    const float width = std::max(layer.width.from, layer.width.to);
    drawing.pixels =
        glm::min(Vec2i(glm::ceil(Vec2(width, width * drawing.size.y / drawing.size.x))), Vec2i(Bitmap::MaxSide));
    return drawing;
}

// A text stands on the whole frame, centred on where it starts.
Drawing TextDrawing(const Storyboard& board, const MovieLayer& layer, std::string_view edition) {
    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    // The view box is the frame itself, so positions and font sizes of the storyboard can be used
    // as they are.
    svg.append_attribute("viewBox") = fmt::format("0 0 {} {}", board.size.x, board.size.y).c_str();
    svg.append_attribute("font-family") = "'M PLUS 2'";
    svg.append_attribute("font-weight") = "800";
    svg.append_attribute("font-size") = layer.fontSize;
    svg.append_attribute("text-anchor") = "middle";
    // ReadLayer has made sure that a text has words for each edition, so at() finds them. A "|" in
    // the words starts a new line.
    const std::vector<std::string> lines = Split(layer.words.at(std::string(edition)), '|');
    const auto addText = [&](Vec2 offset) {
        pugi::xml_node text = svg.append_child("text");
        text.append_attribute("transform") =
            fmt::format("translate({} {})", layer.at.from.x + offset.x, layer.at.from.y + offset.y).c_str();
        for (size_t i = 0; i < lines.size(); ++i) {
            pugi::xml_node span = text.append_child("tspan");
            span.append_attribute("x") = 0;
            // Lines stand 1.25 font sizes apart, evenly around the starting point, and 0.36 lowers
            // each baseline so that the letters rather than their feet are centred. Two lines at
            // font size 40 have their middles at -0.625 and 0.625, which puts the baselines at
            // -10.6 and 39.4.
            const float middle = (static_cast<float>(i) - (lines.size() - 1) / 2.f) * 1.25f;
            span.append_attribute("y") = (middle + 0.36f) * layer.fontSize;
            span.text().set(lines[i].c_str());
        }
        return text;
    };
    // SVG paints in document order, so the shadow has to be added before the face to lie under it.
    pugi::xml_node shadow = addText({0, layer.fontSize * 0.1f});
    shadow.append_attribute("fill") = "#000";
    shadow.append_attribute("stroke") = "#000";
    shadow.append_attribute("stroke-width") = layer.fontSize * 0.2f;
    shadow.append_attribute("stroke-linejoin") = "round";
    shadow.append_attribute("opacity") = 0.3;
    pugi::xml_node face = addText({0, 0});
    face.append_attribute("fill") = layer.colour.c_str();
    face.append_attribute("stroke") = layer.outline.c_str();
    face.append_attribute("stroke-width") = layer.fontSize * 0.16f;
    face.append_attribute("stroke-linejoin") = "round";
    // Painting the stroke first lets the fill cover its inner half. The outline then shows 0.08
    // font sizes wide outside the letters instead of eating into them.
    face.append_attribute("paint-order") = "stroke";

    std::ostringstream text;
    // Raw output puts no line breaks or indents between the spans, where they could count as
    // spaces of the text.
    document.save(text, "", pugi::format_raw);
    return {.name = fmt::format("text of line {}", layer.line),
            .svg = std::move(text).str(),
            .size = board.size,
            .pixels = board.size};
}

// Premultiplied, with what lies outside the bitmap transparent.
Vec4 Sample(const Bitmap& bitmap, float u, float v) {
    // Blends the four nearest pixels, with pixel centres at whole coordinates: u = 2.25 takes 0.75
    // of column 2 and 0.25 of column 3. It has to be floor and not a plain cast, which would turn
    // -0.5 into 0. At u = -0.5 column 0 counts half and the rest is transparent, which gives
    // layers soft edges.
    const int x0 = static_cast<int>(std::floor(u));
    const int y0 = static_cast<int>(std::floor(v));
    const float fx = u - x0;
    const float fy = v - y0;
    Vec4 sum(0);
    for (int dy = 0; dy < 2; ++dy) {
        const int y = y0 + dy;
        if (y < 0 || y >= bitmap.size.y) continue;
        for (int dx = 0; dx < 2; ++dx) {
            const int x = x0 + dx;
            if (x < 0 || x >= bitmap.size.x) continue;
            const uint32_t pixel = bitmap.At(x, y);
            const float weight = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            // Red is the lowest byte and alpha the highest. The sum stays in 0 to 255, and
            // ComposeFrame counts on that.
            sum += weight * Vec4(pixel & 0xff, pixel >> 8 & 0xff, pixel >> 16 & 0xff, static_cast<float>(pixel >> 24));
        }
    }
    return sum;
}

// Writes all frames as raw RGB into the folder, then lets ffmpeg read them back and returns the
// bytes of the encoded movie. The raw file gets large: 8 seconds at 24 frames of 540 by 960 are
// 192 * 1,555,200 bytes, about 299 MB.
std::string RenderMovie(const Storyboard& board, const std::vector<Bitmap>& layers, const fs::path& music,
                        const fs::path& folder) {
    const fs::path frames = folder / "frames.rgb";
    const int count = static_cast<int>(std::lround(board.seconds * board.fps));
    {
        // The stream lives in a block of its own so that it is flushed and closed before ffmpeg
        // opens the file.
        std::ofstream out(frames, std::ios::binary);
        std::vector<std::vector<uint8_t>> batch(FramesAtOnce);
        for (int first = 0; first < count; first += static_cast<int>(FramesAtOnce)) {
            // The last batch may be short: 40 frames go out as 16, 16 and 8.
            const size_t size = std::min<size_t>(FramesAtOnce, count - first);
            // Each task fills only its own slot. The writing waits for the whole batch, since raw
            // video has nothing but its order to tell frames apart.
            ParallelFor(size, [&](size_t i) {
                batch[i] = ComposeFrame(board, layers, static_cast<float>(first + i) / board.fps);
            });
            for (size_t i = 0; i < size; ++i)
                out.write(reinterpret_cast<const char*>(batch[i].data()), batch[i].size());
        }
        Require(out.good(), "the frames cannot be written to {}", frames.string());
    }

    const fs::path movie = folder / "movie.mp4";
    // Raw video has no header, so pixel format, size and rate must be told, and before "-i",
    // because ffmpeg applies options to the file that follows them.
    std::vector<std::string> command{"ffmpeg",
                                     "-nostdin",
                                     "-hide_banner",
                                     "-loglevel",
                                     "error",
                                     "-f",
                                     "rawvideo",
                                     "-pix_fmt",
                                     "rgb24",
                                     "-s",
                                     fmt::format("{}x{}", board.size.x, board.size.y),
                                     "-r",
                                     std::to_string(board.fps),
                                     "-i",
                                     frames.string()};
    if (!music.empty()) {
        // Limiting the fade to the length of the movie keeps its start from going negative: a fade
        // of 10 in a movie of 8 seconds starts at 0 and lasts 8. The "-t" then cuts a longer tune
        // where the frames end.
        const float fade = std::min(board.musicFade, board.seconds);
        command.insert(command.end(), {"-i", music.string(), "-map", "0:v", "-map", "1:a", "-c:a", "aac", "-b:a",
                                       "128k", "-af", fmt::format("afade=t=out:st={}:d={}", board.seconds - fade, fade),
                                       "-t", fmt::format("{}", board.seconds)});
    }
    // These options belong to the output and so come right before its path. The yuv420p format
    // halves the colour resolution both ways, which is why storyboards need even sides; faststart
    // moves the index to the front, so that playing can begin before the whole file is read.
    command.insert(command.end(), {"-c:v", "libx264", "-preset", "medium", "-crf", "20", "-pix_fmt", "yuv420p",
                                   "-profile:v", "main", "-threads", "4", "-movflags", "+faststart", movie.string()});
    RunProgram(command);
    return Files::Read(movie);
}

void PackMovie(PackContext& context, const fs::path& source) {
    const std::string text = Files::Read(source);
    const Storyboard board = ParseStoryboard(text);
    for (const std::string_view edition : PackEditions) {
        // The cache key. It gathers the storyboard, the SVG and pixel size of each drawing and the
        // bytes of the tune, so an edit to a picture also renders the movie anew. The composing
        // code and the ffmpeg options are not in it; MovieVersion has to stand for them.
        std::string inputs = fmt::format("{}\n{}\n{}\n", MovieVersion, edition, text);
        std::vector<Drawing> drawings;
        for (const MovieLayer& layer : board.layers) {
            try {
                drawings.push_back(layer.kind == MovieLayer::Kind::Text ? TextDrawing(board, layer, edition)
                                                                        : PictureDrawing(context, layer, edition));
            } catch (const Fault& fault) {
                Fail("line {}: {}", layer.line, fault.what());
            }
            inputs +=
                fmt::format("{}x{}\n{}\n", drawings.back().pixels.x, drawings.back().pixels.y, drawings.back().svg);
        }
        fs::path music;
        if (!board.music.empty()) {
            const std::string tune = fmt::format("Resources/Audio/bgm/{}.ogg", board.music);
            Require(context.Wrote(edition, tune), "the music \"{}\" is not a tune of content/sound", board.music);
            music = context.OutputFile(edition, tune);
            inputs += Files::Read(music);
        }
        // Rasterising and encoding are the slow part, so they stay inside the callback. The
        // drawings had to be made before it, as the key is built from them.
        const std::string mp4 = context.Cache().GetUsingFolder(inputs, [&](const fs::path& folder) {
            std::vector<Bitmap> layers(drawings.size());
            ParallelFor(drawings.size(), [&](size_t i) { layers[i] = Rasterise(drawings[i]); });
            return RenderMovie(board, layers, music, folder);
        });
        context.Write(edition, fmt::format("Files/{}.mp4", source.stem().string()), mp4);
    }
}

}  // namespace

// Paints the layers in storyboard order over black, so later lines cover earlier ones. Colours are
// kept as floats in 0 to 255 and rounded once at the end, which keeps rounding errors from adding
// up over many layers.
std::vector<uint8_t> ComposeFrame(const Storyboard& board, const std::vector<Bitmap>& layers, float time) {
    const size_t pixelCount = static_cast<size_t>(board.size.x) * board.size.y;
    std::vector<glm::vec3> frame(pixelCount, glm::vec3(0));
    for (size_t index = 0; index < board.layers.size(); ++index) {
        const MovieLayer& layer = board.layers[index];
        const Bitmap& bitmap = layers[index];
        const float opacity = layer.Opacity(time);
        // Besides layers out of their time, this skips empty bitmaps, whose width would be a
        // divisor below.
        if (opacity <= 0 || bitmap.size.x == 0) continue;
        const float progress = layer.Progress(time);
        Vec2 centre = layer.at.At(progress);
        float width = layer.width.At(progress);
        if (layer.kind == MovieLayer::Kind::Text) {
            // A text's bitmap is as large as the frame and already has the words at their starting
            // place, so only the way moved since then shifts it. In a frame of 540 by 960, a text
            // with at=270,200>270,300 is halfway centred on (270, 480 + 50).
            centre = Vec2(board.size) / 2.f + centre - layer.at.from;
            width = static_cast<float>(board.size.x);
        }
        const float scale = width / bitmap.size.x;
        const Vec2 corner = centre - Vec2(bitmap.size) * scale / 2.f;
        // Clipping to the frame keeps the writes inside it. For a layer wholly outside, the start
        // is not below the end and the loops do not run.
        const Vec2i from = glm::max(Vec2i(glm::floor(corner)), Vec2i(0));
        const Vec2i to = glm::min(Vec2i(glm::ceil(corner + Vec2(bitmap.size) * scale)), board.size);
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                // Maps the centre of a frame pixel into the bitmap; the last 0.5 is taken off
                // because Sample has pixel centres at whole coordinates. With the corner at 10 and
                // scale 0.5, x = 12 gives 2.5 / 0.5 - 0.5 = 4.5, the mean of columns 4 and 5.
                const Vec4 colour =
                    Sample(bitmap, (x + 0.5f - corner.x) / scale - 0.5f, (y + 0.5f - corner.y) / scale - 0.5f) *
                    opacity;
                glm::vec3& pixel = frame[static_cast<size_t>(y) * board.size.x + x];
                // The colour is premultiplied and already scaled by the opacity, so it is added
                // without a further factor. Opaque white at opacity 0.5 over black gives 0 * 0.5 +
                // 127.5.
                pixel = pixel * (1 - colour.a / 255.f) + glm::vec3(colour);
            }
        }
    }
    std::vector<uint8_t> bytes(pixelCount * 3);
    for (size_t i = 0; i < pixelCount; ++i) {
        for (int channel = 0; channel < 3; ++channel) {
            bytes[i * 3 + channel] = static_cast<uint8_t>(std::clamp(std::lround(frame[i][channel]), 0l, 255l));
        }
    }
    return bytes;
}

void PackMovies(PackContext& context) {
    context.ForEach("Movies", context.Sources("movie", ".txt"),
                    [&](const fs::path& source) { PackMovie(context, source); });
}

}  // namespace Tolva
