/*
 * Draws the drawings of a file or folder, with their names, on one PNG for looking at. All cells
 * are placed first, because the size of the sheet is known only then; each bitmap is then scaled
 * into its cell. Files that cannot be read are noted in the context and the rest are still shown.
 */
#include "tools/packer/art/ContactSheet.h"

#include <algorithm>
#include <map>

#include <cairo.h>

#include "engine/base/Faults.h"
#include "tools/packer/PackContext.h"
#include "tools/packer/art/ArtStep.h"

namespace Tolva {
namespace {

namespace fs = std::filesystem;

constexpr float SheetWidth = 1600;
constexpr float Gap = 10;
constexpr float CaptionHeight = 18;
constexpr float NarrowestCell = 110;

// Alters `bitmap`, so each one can be drawn only once.
void DrawCell(cairo_t* canvas, const std::string& name, Bitmap& bitmap, const Rect& cell) {
    cairo_save(canvas);
    cairo_translate(canvas, cell.min.x, cell.min.y);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_move_to(canvas, 0, cell.Size().y + CaptionHeight - 4);
    cairo_show_text(canvas, name.c_str());
    cairo_rectangle(canvas, 0, 0, cell.Size().x, cell.Size().y);
    cairo_set_source_rgb(canvas, 0.42, 0.49, 0.68);
    cairo_fill(canvas);

    // Cairo's ARGB32 keeps red and blue the other way round from these bitmaps.
    for (uint32_t& pixel : bitmap.pixels) pixel = SwapRedAndBlue(pixel);
    // Cairo borrows the pixels without copying them, so the bitmap must outlive this surface. Rows
    // follow one another without padding, four bytes a pixel.
    cairo_surface_t* image =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.size.x, bitmap.size.y, bitmap.size.x * 4);
    // Set after the caption and background are drawn, so that only the picture is scaled.
    cairo_scale(canvas, cell.Size().x / bitmap.size.x, cell.Size().y / bitmap.size.y);
    cairo_set_source_surface(canvas, image, 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
    cairo_surface_destroy(image);
}

}  // namespace

void DrawContactSheet(PackContext& context, const fs::path& fileOrFolder, std::string_view edition,
                      const fs::path& png) {
    std::vector<Drawing> drawings;
    // Sources joins its argument to the content folder; an absolute path overrides that, so the
    // folder may be anywhere.
    for (const fs::path& file : fs::is_directory(fileOrFolder) ? context.Sources(fs::absolute(fileOrFolder), ".svg")
                                                               : std::vector{fileOrFolder}) {
        try {
            std::ranges::move(ReadDrawings(file, edition), std::back_inserter(drawings));
        } catch (const Fault& fault) {
            context.Error(file, "", fault.what());
        }
    }
    if (drawings.empty()) return context.Error(fileOrFolder, "", "Nothing to show");
    std::vector<Bitmap> bitmaps = RasteriseAll(context, drawings);

    // The more drawings there are, the smaller the large ones are shown.
    const float longestSide = std::max(240.f, 1400 / std::sqrt(static_cast<float>(drawings.size())));
    std::vector<Rect> cells;
    Vec2 cursor(Gap);
    Vec2 extent(0);
    for (const Bitmap& bitmap : bitmaps) {
        // Drawings are only ever shrunk. Among 4 the limit is 1400 / 2 = 700, so 1000 x 500
        // becomes 700 x 350; from 35 drawings on, the limit stays at 240.
        const Vec2 size = Vec2(bitmap.size) * std::min(1.f, longestSide / std::max(bitmap.size.x, bitmap.size.y));
        // A narrow drawing still gets 110 pixels of width, to leave its caption some space.
        const Vec2 room(std::max(size.x, NarrowestCell) + Gap, size.y + CaptionHeight + Gap);
        // A new row starts below the lowest cell so far.
        if (cursor.x + room.x > SheetWidth) cursor = {Gap, extent.y};
        cells.push_back({cursor, cursor + size});
        // Rounded up, as the sheet is made in whole pixels from this extent.
        extent = glm::max(extent, glm::ceil(cursor + room));
        cursor.x += std::ceil(room.x);
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, extent.x, extent.y);
    cairo_t* canvas = cairo_create(surface);
    cairo_set_source_rgb(canvas, 0.2, 0.24, 0.38);
    cairo_paint(canvas);
    cairo_set_font_size(canvas, 12);
    for (size_t i = 0; i < cells.size(); ++i) DrawCell(canvas, drawings[i].name, bitmaps[i], cells[i]);
    const cairo_status_t status = cairo_surface_write_to_png(surface, png.c_str());
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    // Checked only after both cairo objects are released, so a failed write does not leak them.
    Require(status == CAIRO_STATUS_SUCCESS, "Cannot write {}: {}", png.string(), cairo_status_to_string(status));
}

}  // namespace Tolva
