// Pixels in memory: premultiplied RGBA bytes, top row first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Tolva {

struct Bitmap {
    static constexpr int MaxSide = 8192;

    Vec2i size{0, 0};
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    // Transparent throughout.
    explicit Bitmap(Vec2i size);

    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
    Color ColorAt(int x, int y) const;

    // The packed form, which is several times faster to write and to read than PNG. Unpack throws on damage.
    std::string Pack() const;
    static Bitmap Unpack(std::string_view packed);

    // Half as wide and high (rounded up), each pixel the mean of the two by two it stands for.
    Bitmap Halved() const;

    // Reads a PNG or JPEG file's bytes; throws on anything else.
    static Bitmap FromImageFile(std::string_view bytes);
    // For opaque pictures, such as screenshots.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace Tolva
