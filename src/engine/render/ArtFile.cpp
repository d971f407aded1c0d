/*
 * Converts art files to bytes and back. Transfer walks the entries and then the pages, and works
 * on either a Writer, which appends each field, or a Reader, which takes it off the front of the
 * input. Parse adds the checks that the walk itself does not make, and ReadPage parses the whole
 * file to return one page.
 */
#include "engine/render/ArtFile.h"

#include <cstdint>
#include <cstring>

#include "engine/base/Faults.h"
#include "engine/base/Files.h"

namespace Tolva {
namespace {

// Stands at the head of each file. The fields carry no tags, so a change to their layout needs a
// new value here, or older files would be misread.
constexpr std::string_view Magic = "TolvaArt1";

struct Writer {
    std::string bytes{Magic};

    // Copies the value's memory as it is, so number sizes and byte order are the writing
    // machine's. Text needs its own overload: a count of four bytes, then the characters.
    void Field(const auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void Field(const std::string& text) {
        Count(text);
        bytes += text;
    }
    void Count(const auto& list) { Field(static_cast<uint32_t>(list.size())); }
};

struct Reader {
    std::string_view rest;
    std::string_view name;

    std::string_view Take(size_t length) {
        Require(length <= rest.size(), "The art file {} is cut short", name);
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(length);
        return taken;
    }
    uint32_t Length() {
        uint32_t length = 0;
        Field(length);
        // Each list element and each character takes at least one byte, so a count above the bytes
        // left must be wrong. Checking it here prevents a huge resize.
        Require(length <= rest.size(), "The art file {} is cut short", name);
        return length;
    }
    // Copied and not cast, because a field can start at any offset, aligned or not.
    void Field(auto& value) { std::memcpy(static_cast<void*>(&value), Take(sizeof value).data(), sizeof value); }
    void Field(std::string& text) { text = Take(Length()); }
    void Count(auto& list) { list.resize(Length()); }
};

// The layout, stated once for writing and for reading.
void Transfer(auto& stream, auto& file) {
    // The comma fold runs from left to right, which fixes the order of the fields in the file.
    const auto fields = [&](auto&... values) { (stream.Field(values), ...); };
    stream.Count(file.entries);
    for (auto& e : file.entries) fields(e.name, e.page, e.position, e.pixels, e.size, e.trim, e.slice);
    stream.Count(file.pages);
    for (auto& page : file.pages) fields(page.size, page.packed);
}

}  // namespace

std::string ArtFile::Serialise() const {
    Writer writer;
    Transfer(writer, *this);
    return std::move(writer.bytes);
}

ArtFile ArtFile::Parse(std::string_view bytes, std::string_view name) {
    Require(bytes.starts_with(Magic), "{} is not an art file", name);
    Reader reader{bytes.substr(Magic.size()), name};
    ArtFile file;
    Transfer(reader, file);
    for (const Entry& entry : file.entries) {
        // Atlas::Parse indexes the pages with this number without a check of its own.
        Require(entry.page >= 0 && entry.page < std::ssize(file.pages), "The art file {} lacks the page of \"{}\"",
                name, entry.name);
    }
    return file;
}

}  // namespace Tolva

namespace Tolva {

std::string ArtFile::ReadPage(const std::filesystem::path& file, size_t page) {
    ArtFile art = Parse(Files::Read(file), file.string());
    Require(page < art.pages.size(), "{} has no page {}", file.string(), page);
    return std::move(art.pages[page].packed);
}

}  // namespace Tolva
