/*
 * Fills, shrinks, packs and exports pictures whose pixels are each one 32-bit number, red in the
 * lowest byte and alpha in the highest. Unpack, Halved and FromImageFile all build their result
 * through the sized constructor, which checks the dimensions before it takes memory. SDL surfaces
 * sit in Surface holders, so a failing Require after a load still frees them.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>

#include <SDL.h>
#include <SDL_image.h>
#include <zstd.h>

#include "engine/base/Faults.h"

namespace Tolva {
namespace {

constexpr int CompressionLevel = 3;
constexpr int BitsPerPixel = 32;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Bitmap::Bitmap(Vec2i size) : size(size) {
    // The largest picture allowed, 8192 by 8192 at four bytes a pixel, takes 256 MiB.
    Require(size.x > 0 && size.y > 0 && size.x <= MaxSide && size.y <= MaxSide,
            "A picture of {}x{} pixels is empty or too large", size.x, size.y);
    pixels.resize(static_cast<size_t>(size.x) * size.y);
}

// The result stays premultiplied: half-transparent white, stored as 128 in all four bytes, comes
// out as about 0.5 in every channel.
Color Bitmap::ColorAt(int x, int y) const {
    const uint32_t pixel = At(x, y);
    return Color(pixel & 0xff, pixel >> 8 & 0xff, pixel >> 16 & 0xff, pixel >> 24) / 255.f;
}

// Writes the width and height as raw ints in the machine's byte order, then the compressed pixels.
// The buffer starts at zstd's worst case and is cut to the real length.
std::string Bitmap::Pack() const {
    const auto bytes = std::as_bytes(std::span(pixels));
    std::string packed(sizeof size + ZSTD_compressBound(bytes.size()), '\0');
    const std::array<int, 2> dimensions{size.x, size.y};
    std::memcpy(packed.data(), dimensions.data(), sizeof dimensions);
    const size_t length = ZSTD_compress(packed.data() + sizeof size, packed.size() - sizeof size, bytes.data(),
                                        bytes.size(), CompressionLevel);
    Require(!ZSTD_isError(length), "Cannot compress a picture: {}", ZSTD_getErrorName(length));
    packed.resize(sizeof size + length);
    return packed;
}

Bitmap Bitmap::Unpack(std::string_view packed) {
    Vec2i size;
    Require(packed.size() > sizeof size, "The picture is cut short");
    std::memcpy(static_cast<void*>(&size), packed.data(), sizeof size);
    packed.remove_prefix(sizeof size);
    // The size comes from the data, so the constructor's limits also bound what is allocated here.
    Bitmap bitmap(size);
    const size_t expected = std::span(bitmap.pixels).size_bytes();
    // An error code from zstd is a huge size_t, so this one comparison catches both damage and too
    // few pixels.
    Require(ZSTD_decompress(bitmap.pixels.data(), expected, packed.data(), packed.size()) == expected,
            "The picture's pixels are damaged");
    return bitmap;
}

Bitmap Bitmap::Halved() const {
    // Four bytes at a time: the even and the odd channels are summed in sixteen-bit lanes.
    constexpr uint32_t Lanes = 0x00ff00ff;
    const auto mean = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        // Adding 2 to each lane rounds to the nearest: 1, 2, 2, 2 sum to 7, and 9 >> 2 is 2. A
        // lane reaches at most 1022, so nothing carries into its neighbour.
        const uint32_t even = ((a & Lanes) + (b & Lanes) + (c & Lanes) + (d & Lanes) + 0x00020002) >> 2 & Lanes;
        const uint32_t odd =
            ((a >> 8 & Lanes) + (b >> 8 & Lanes) + (c >> 8 & Lanes) + (d >> 8 & Lanes) + 0x00020002) >> 2 & Lanes;
        return even | odd << 8;
    };
    Bitmap half({(size.x + 1) / 2, (size.y + 1) / 2});
    for (int y = 0; y < half.size.y; ++y) {
        const int top = 2 * y;
        // With an odd size the last row or column is paired with itself: at width 5, x = 2 reads
        // column 4 twice.
        const int bottom = std::min(top + 1, size.y - 1);
        for (int x = 0; x < half.size.x; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, size.x - 1);
            half.At(x, y) = mean(At(left, top), At(right, top), At(left, bottom), At(right, bottom));
        }
    }
    return half;
}

Bitmap Bitmap::FromImageFile(std::string_view bytes) {
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                         SDL_FreeSurface);
    Require(loaded, "Not a picture: {}", IMG_GetError());
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    Require(rgba, "Cannot convert a picture: {}", SDL_GetError());

    Bitmap bitmap({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by pitch, since SDL may pad them beyond four bytes a pixel.
        const uint8_t* from = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, from += 4) {
            const uint32_t alpha = from[3];
            // Premultiplies, rounding down: 200 at alpha 128 gives 25600 / 255 = 100, then moves
            // to its own byte.
            const auto channel = [&](int index) { return from[index] * alpha / 255 << 8 * index; };
            bitmap.At(x, y) = channel(0) | channel(1) | channel(2) | alpha << 24;
        }
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels, so they must outlive it, and freeing it leaves them alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), size.x, size.y,
                                                             BitsPerPixel, size.x * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    Require(surface && IMG_SavePNG(surface.get(), file.c_str()) == 0, "Cannot write {}: {}", file.string(),
            SDL_GetError());
}

}  // namespace Tolva
