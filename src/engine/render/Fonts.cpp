/*
 * Finds, measures and draws glyphs with FreeType. ForLine picks the face a line starts from, Find
 * turns a character and that choice into a glyph, and both Measure and Rasterise go through Find,
 * so widths and images come from the same face. Their results are kept in two caches, and the
 * library is opened on first use. The caches and the FreeType faces are shared without a lock, so
 * calls must not overlap between threads.
 */
#include "engine/render/Fonts.h"

#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "engine/base/Faults.h"

namespace Tolva::Fonts {
namespace {

// Each weight tries its faces in order.
constexpr std::array<const char*, 3> BoldFiles{"/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf",
                                               "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                               "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
// Which of the bold list are drawn bold by their makers; the others are made bold here.
constexpr std::array<bool, 3> BoldCut{true, false, true};
// Must be as long as the bold list, whose length sizes both rows of faces.
constexpr std::array<const char*, 3> NormalFiles{"/usr/share/fonts/opentype/mplus/Mplus2-Medium.otf",
                                                 "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
// The slant of italics, as x moved per y.
constexpr double Slant = 0.2;
// Beyond this many kept glyphs the cache starts again.
constexpr size_t MaxKept = 6000;
// In ems. Spaces, tabs and newlines also get this width when no face has a glyph for them.
constexpr float MissingAdvance = 0.5f;
// How much a face without a bold cut grows, of the pixel size, to stand beside M PLUS ExtraBold.
constexpr int EmboldenDivisor = 14;
constexpr size_t FaceCount = BoldFiles.size();

// A fallback that cannot be opened stays null and has to be skipped by whoever walks the faces;
// only the first face of each weight is required.
struct Library {
    FT_Library library = nullptr;
    std::array<std::array<FT_Face, FaceCount>, 2> faces{};  // [bold][fallback]
    FT_Stroker stroker = nullptr;

    Library() {
        Require(FT_Init_FreeType(&library) == 0, "Cannot start FreeType");
        for (int bold = 0; bold < 2; ++bold) {
            const auto& files = bold ? BoldFiles : NormalFiles;
            for (size_t i = 0; i < files.size(); ++i) {
                if (FT_New_Face(library, files[i], 0, &faces[bold][i]) != 0) faces[bold][i] = nullptr;
            }
        }
        Require(faces[1][0] && faces[0][0], "The font M PLUS 2 is missing: install fonts-mplus");
        FT_Stroker_New(library, &stroker);
    }
};

// Never deleted, so the faces stay usable until the process ends.
Library& Get() {
    static Library* const library = new Library;
    return *library;
}

struct Found {
    FT_Face face = nullptr;
    FT_UInt index = 0;
    bool emboldened = false;  // A regular cut standing in for the bold.
};

Found Find(char32_t character, Face face) {
    // The line's own face first, then the others in their order.
    const auto& faces = Get().faces[face.bold];
    const size_t first = std::min<size_t>(face.first, FaceCount - 1);
    for (size_t n = 0; n < FaceCount; ++n) {
        // Puts `first` in front without trying it twice: with first = 2 the order is 2, 0, 1, and
        // with first = 1 it is 1, 0, 2.
        const size_t i = n == 0 ? first : n <= first ? n - 1 : n;
        if (!faces[i]) continue;
        // FreeType returns index 0 when a face lacks the character.
        if (const FT_UInt index = FT_Get_Char_Index(faces[i], character)) {
            return {faces[i], index, face.bold && !BoldCut[i]};
        }
    }
    return {};
}

// Joiners, marks of direction and emoji presentation, which take no room of their own.
bool IsZeroWidth(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF || (c >= 0xFE00 && c <= 0xFE0F);
}

// Characters with nothing to draw: Rasterise leaves them empty, and ForLine and Measure do not
// count them as lacking.
bool IsInvisible(char32_t character) {
    if (IsZeroWidth(character)) return true;
    return character == ' ' || character == '\n' || character == U'\u3000' || character == '\t';
}

struct Metric {
    float advance = 0;
    bool lacking = false;
};
std::unordered_map<uint64_t, Metric> metrics;

const Metric& Measure(char32_t character, Face face) {
    // Bold takes bit 0, the first face bits 1 to 8 and the character the rest: 'A' in bold from
    // face 1 is 65 << 9 | 2 | 1 = 33283. Italic is left out, as the slant does not change the
    // advance.
    const uint64_t key = uint64_t{character} << 9 | uint64_t{face.first} << 1 | uint64_t{face.bold};
    if (const auto found = metrics.find(key); found != metrics.end()) return found->second;
    const Found glyph = Find(character, face);
    Metric metric{.advance = MissingAdvance};
    if (IsZeroWidth(character)) {
        metric.advance = 0;
    } else if (glyph.face) {
        // Unscaled font units make the advance independent of pixel size: 600 units in a face of
        // 1000 per em are 0.6 em.
        FT_Fixed units = 0;
        FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &units);
        metric.advance = static_cast<float>(units) / static_cast<float>(glyph.face->units_per_EM);
    } else if (character == U'\u3000') {
        metric.advance = 1;
    } else if (!IsInvisible(character)) {
        metric.lacking = true;
        // The result is cached below, so a character is reported once for each weight and first
        // face, not at every use.
        Faults::ReportMissing("glyph", fmt::format("U+{:04X}", static_cast<uint32_t>(character)));
    }
    return metrics[key] = metric;
}
// A map keeps its elements in place, so a returned image stays valid while others are added, until
// the cache is cleared.
std::map<std::tuple<char32_t, bool, bool, uint8_t, int, int>, GlyphImage> images;

}  // namespace

Face ForLine(std::u32string_view line, Face face) {
    face.first = 0;
    const auto& faces = Get().faces[face.bold];
    size_t best = 0, bestHeld = 0, needed = 0;
    for (size_t i = 0; i < FaceCount; ++i) {
        if (!faces[i]) continue;
        size_t held = 0;
        needed = 0;
        for (const char32_t character : line) {
            if (IsInvisible(character)) continue;
            ++needed;
            if (FT_Get_Char_Index(faces[i], character) != 0) ++held;
        }
        // Also true when the line is empty or all spaces, which then gets the first loaded face.
        if (held == needed) {
            best = i;
            break;
        }
        // Ties go to the earlier face: if the three hold 8, 9 and 9 of ten characters, the second
        // wins.
        if (held > bestHeld) best = i, bestHeld = held;
    }
    face.first = static_cast<uint8_t>(best);
    return face;
}

float Advance(char32_t character, Face face) {
    return Measure(character, face).advance;
}

bool Lacks(char32_t character, Face face) {
    return Measure(character, face).lacking;
}

// Ascent and Descent use M PLUS bold whatever face a line is set in, so line heights do not vary
// with weight or fallback.
float Ascent() {
    const FT_Face face = Get().faces[1][0];
    return static_cast<float>(face->ascender) / static_cast<float>(face->units_per_EM);
}

float Descent() {
    const FT_Face face = Get().faces[1][0];
    // FreeType gives the descender as a negative number below the baseline.
    return static_cast<float>(-face->descender) / static_cast<float>(face->units_per_EM);
}

const GlyphImage& Rasterise(char32_t character, Face face, int pixelSize, int stroke) {
    const auto key = std::tuple(character, face.bold, face.italic, face.first, pixelSize, stroke);
    if (const auto found = images.find(key); found != images.end()) return found->second;
    // Clearing has to come before the new entry's reference is taken. It also ends every reference
    // handed out earlier, so callers must not hold an image across calls.
    if (images.size() > MaxKept) images.clear();
    // The entry exists before drawing starts, so each early return below leaves an empty image in
    // the cache and the glyph is not tried again.
    GlyphImage& image = images[key];

    const Found glyph = Find(character, face);
    if (!glyph.face || IsInvisible(character) || pixelSize <= 0) return image;
    FT_Set_Pixel_Sizes(glyph.face, 0, static_cast<FT_UInt>(pixelSize));
    // Embedded bitmaps are refused because emboldening and slanting need an outline.
    if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return image;
    if (glyph.emboldened && glyph.face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // In 64ths of a pixel: at size 28 this is 28 * 64 / 14 = 128, or two pixels.
        FT_Outline_Embolden(&glyph.face->glyph->outline, static_cast<FT_Pos>(pixelSize) * 64 / EmboldenDivisor);
    }
    if (face.italic && glyph.face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // In 16.16 fixed point; a point 20 pixels above the baseline moves 4 pixels right.
        FT_Matrix shear{0x10000, static_cast<FT_Fixed>(Slant * 0x10000), 0, 0x10000};
        FT_Outline_Transform(&glyph.face->glyph->outline, &shear);
    }
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(glyph.face->glyph, &shape) != 0) return image;
    if (stroke > 0) {
        FT_Stroker_Set(Get().stroker, static_cast<FT_Fixed>(stroke) * 64, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps only the outer border, which fills as a solid, grown glyph and not as a ring. The
        // old shape is freed as it is replaced.
        FT_Glyph_StrokeBorder(&shape, Get().stroker, false, true);
    }
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(shape);
        image.size = {static_cast<int>(bitmap->bitmap.width), static_cast<int>(bitmap->bitmap.rows)};
        // FreeType measures from the pen to the image, and this is the reverse: a bitmap starting
        // 3 pixels left of the pen has left = -3 and origin x = 3.
        image.origin = {-bitmap->left, bitmap->top};
        image.coverage.resize(static_cast<size_t>(image.size.x) * image.size.y);
        for (int y = 0; y < image.size.y; ++y) {
            // FreeType's rows may be padded; the copy is packed tightly.
            const uint8_t* row = bitmap->bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap->bitmap.pitch;
            std::copy(row, row + image.size.x, image.coverage.begin() + static_cast<ptrdiff_t>(y) * image.size.x);
        }
    }
    FT_Done_Glyph(shape);
    return image;
}

}  // namespace Tolva::Fonts
