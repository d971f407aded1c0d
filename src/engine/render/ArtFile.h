// The file that holds rasterised art: an atlas (".atlas"), or a picture (".picture"), which is an atlas of one sprite.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Tolva {

struct ArtFile {
    static constexpr std::string_view AtlasExtension = ".atlas";
    static constexpr std::string_view PictureExtension = ".picture";

    struct Entry {
        std::string name;
        int page = 0;
        Vec2i position{0, 0};  // Of the stored pixels on the page, from its top left.
        Vec2i pixels{0, 0};
        Vec2 size{0, 0};         // As drawn, in UI units.
        Vec4 trim{0, 0, 0, 0};   // Transparent shares of the size that are not stored: left, top, right, bottom.
        Vec4 slice{0, 0, 0, 0};  // Nine-slice borders in UI units: left, top, right, bottom.
    };

    struct Page {
        Vec2i size{0, 0};
        std::string packed;  // See Bitmap::Pack.
    };

    std::vector<Entry> entries;
    std::vector<Page> pages;

    std::string Serialise() const;
    // Throws, naming `name`, when the bytes are no such file.
    static ArtFile Parse(std::string_view bytes, std::string_view name);
    // The packed form of one page, read again from the file; throws when the file is gone or damaged.
    static std::string ReadPage(const std::filesystem::path& file, size_t page);
};

}  // namespace Tolva
