/*
 * Turns an SVG source into drawings that each stand alone as SVG text, and paints such a text into
 * a bitmap. ReadDrawings drops the nodes of other editions, indexes the ids that remain and hands
 * each symbol, or the whole root, to MakeDrawing, which builds a fresh document around a copy. The
 * steps there depend on their order: definitions are imported first, then sized uses are fitted,
 * then the house style is applied, and last the shared gradients and blurs that the style refers
 * to are added. Rasterise needs only the finished Drawing, not the source.
 */
#include "tools/packer/art/Drawing.h"

#include <algorithm>
#include <map>
#include <memory>
#include <semaphore>
#include <set>
#include <sstream>
#include <thread>

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "engine/base/Faults.h"
#include "tools/packer/art/HouseStyle.h"
#include "tools/packer/art/SvgSource.h"

namespace Tolva {
namespace {

using pugi::xml_node;
using ElementsById = std::map<std::string, xml_node>;

// Calls `visit` on a node before its children. Text nodes are visited too; they have no
// attributes, so lookups on them find nothing.
void Visit(xml_node node, const auto& visit) {
    visit(node);
    for (const xml_node child : node.children()) Visit(child, visit);
}

void KeepEdition(xml_node node, std::string_view edition) {
    for (xml_node child = node.first_child(); child;) {
        // Taken before the removal below, which destroys the child and its link to the next one.
        const xml_node next = child.next_sibling();
        if (child.attribute("data-lang") && child.attribute("data-lang").value() != edition) {
            node.remove_child(child);
        } else {
            KeepEdition(child, edition);
        }
        child = next;
    }
}

Vec4 FourNumbers(pugi::xml_attribute attribute) {
    std::string text = attribute.value();
    // Commas become spaces so that "4,4,8,8" and "4 4 8 8" read alike.
    std::ranges::replace(text, ',', ' ');
    Vec4 numbers;
    Require(std::istringstream(text) >> numbers.x >> numbers.y >> numbers.z >> numbers.w,
            "{}=\"{}\" must be four numbers", attribute.name(), text);
    return numbers;
}

Vec4 ViewBox(xml_node node) {
    if (node.attribute("viewBox")) return FourNumbers(node.attribute("viewBox"));
    Require(node.attribute("width") && node.attribute("height"), "It needs a viewBox");
    // Without a viewBox the box starts at the origin: width="64" height="32" gives 0 0 64 32.
    return {0, 0, node.attribute("width").as_float(), node.attribute("height").as_float()};
}

// The ids that `root` and its descendants refer to but do not define.
std::set<std::string> UnresolvedIds(xml_node root) {
    std::set<std::string> used;
    std::set<std::string> defined;
    Visit(root, [&](xml_node node) {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            const std::string_view value = attribute.value();
            if (name == "id") defined.emplace(value);
            // The suffix matches both "href" and "xlink:href". Links that don't start with '#' are
            // not ids in this document and are passed over.
            if (name.ends_with("href") && value.starts_with('#')) used.emplace(value.substr(1));
            constexpr std::string_view Url = "url(#";
            for (size_t at = value.find(Url); at != value.npos; at = value.find(Url, at)) {
                // Moving past the match lets the loop find several references in one value, and
                // end after the last.
                at += Url.size();
                used.emplace(value.substr(at, value.find(')', at) - at));
            }
        }
    });
    // Done only after the whole walk, because a reference may come before the element that defines
    // its id.
    std::erase_if(used, [&](const std::string& id) { return defined.contains(id); });
    return used;
}

// Copies a symbol's or root's contents as a group that keeps its presentation attributes.
void AppendAsGroup(xml_node parent, xml_node source) {
    // The copy keeps its id, so UnresolvedIds counts it as defined from then on.
    xml_node group = parent.append_copy(source);
    group.set_name("g");
    for (const char* name : {"viewBox", "width", "height", "xmlns", "xmlns:xlink"}) group.remove_attribute(name);
}

// Brings in what the drawing uses of the rest of its sheet.
void ImportDefinitions(xml_node svg, xml_node defs, const ElementsById& sheet) {
    // An imported definition may itself refer to others, so rounds repeat until one adds nothing.
    // `defs` lies inside `svg`, which is how the next round sees what this one brought in. Ids the
    // sheet lacks are left for MakeDrawing to resolve.
    for (bool added = true; added;) {
        added = false;
        for (const std::string& id : UnresolvedIds(svg)) {
            const auto found = sheet.find(id);
            if (found == sheet.end()) continue;
            added = true;
            if (found->second.name() == std::string_view("symbol")) {
                AppendAsGroup(defs, found->second);
            } else {
                defs.append_copy(found->second);
            }
        }
    }
}

// Symbols have become groups, so a <use> that gives a size fits the symbol's box into it by a transform.
void FitSizedUses(xml_node svg, const ElementsById& sheet) {
    Visit(svg, [&](xml_node use) {
        if (use.name() != std::string_view("use") || !use.attribute("width")) return;
        // The default "#" keeps substr(1) in range when the element has no link at all.
        const std::string href = use.attribute(use.attribute("href") ? "href" : "xlink:href").as_string("#");
        const auto target = sheet.find(href.substr(1));
        if (target == sheet.end() || !target->second.attribute("viewBox")) return;
        // The box is read from the sheet's own symbol, because the copy in the drawing lost its
        // viewBox when it became a group.
        const Vec4 box = ViewBox(target->second);
        const float width = use.attribute("width").as_float();
        const Vec2 size(width, use.attribute("height").as_float(width * box.w / box.z));
        // The smaller ratio keeps the proportions, and the offset centres the result in the
        // requested area. For a symbol with viewBox 0 0 100 50 used at x=10 y=20 with width and
        // height 40, the scale is min(0.4, 0.8) = 0.4 and the offset is (10,20) + (20,20) -
        // (50,25) * 0.4 = (10,30).
        const float scale = std::min(size.x / box.z, size.y / box.w);
        const Vec2 offset = Vec2(use.attribute("x").as_float(), use.attribute("y").as_float()) + size / 2.f -
                            Vec2(box.x + box.z / 2, box.y + box.w / 2) * scale;
        SetAttribute(use, "transform",
                     fmt::format("{} translate({} {}) scale({})", use.attribute("transform").value(), offset.x,
                                 offset.y, scale));
        // The transform now holds the position; a remaining x or y would move the element a second
        // time.
        for (const char* name : {"x", "y", "width", "height"}) use.remove_attribute(name);
    });
}

Drawing MakeDrawing(std::string name, xml_node source, xml_node root, const ElementsById& sheet) try {
    const Vec4 box = ViewBox(source);
    // A symbol's own scale wins over the root's, and 1 applies when neither has one.
    const float scale = source.attribute("data-scale").as_float(root.attribute("data-scale").as_float(1));
    // `name` is copied rather than moved because the handler at the end still needs it. Pixels
    // round up, so a box of 33 by 20 at scale 1.5 becomes 50 by 30.
    Drawing drawing{.name = name, .size = {box.z, box.w}, .pixels = glm::ceil(Vec2(box.z, box.w) * scale)};
    if (source.attribute("data-slice")) drawing.slice = FourNumbers(source.attribute("data-slice"));
    drawing.pageGroup = source.attribute("data-page").as_string(root.attribute("data-page").as_string());

    pugi::xml_document document;
    xml_node svg = document.append_child("svg");
    SetAttribute(svg, "xmlns", "http://www.w3.org/2000/svg");
    SetAttribute(svg, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    SetAttribute(svg, "viewBox", fmt::format("{} {} {} {}", box.x, box.y, box.z, box.w));
    // Rounding up can change the proportions slightly; "none" stretches the picture to fill the
    // bitmap instead of leaving a margin.
    SetAttribute(svg, "preserveAspectRatio", "none");
    SetAttribute(svg, "font-family", "'M PLUS 2'");
    SetAttribute(svg, "font-weight", "800");
    // A symbol is copied without its root, so the root's attributes and styles are carried over
    // here. They come after the defaults above and may replace them, such as the font. A plain
    // file needs none of this, since its root is itself the copied group.
    if (source != root) {
        for (const pugi::xml_attribute shared : root.attributes()) {
            const std::string_view key = shared.name();
            if (key != "viewBox" && key != "width" && key != "height") SetAttribute(svg, shared.name(), shared.value());
        }
        for (const pugi::xpath_node style : root.select_nodes("style|defs/style")) svg.append_copy(style.node());
    }
    xml_node defs = svg.append_child("defs");
    AppendAsGroup(svg, source);
    ImportDefinitions(svg, defs, sheet);
    FitSizedUses(svg, sheet);
    // Runs after the imports, so that shorthands inside imported definitions are rewritten too.
    ApplyHouseStyle(svg, std::min(box.z, box.w));
    // What is still unresolved must be a shared definition, for example "red-lit" from an element
    // of hue red. One pass is enough, because shared definitions refer to no further ids.
    for (const std::string& id : UnresolvedIds(svg)) {
        const std::string definition = SharedDefinition(id);
        Require(!definition.empty(), "Nothing has the id \"{}\"", id);
        defs.append_buffer(definition.data(), definition.size());
    }

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    drawing.svg = std::move(text).str();
    return drawing;
} catch (const Fault& fault) {
    Fail("{}: {}", name, fault.what());
}

}  // namespace

std::vector<Drawing> ReadDrawings(const std::filesystem::path& file, std::string_view edition) {
    pugi::xml_document document = LoadSvgSource(file);
    const xml_node root = document.document_element();
    // Decided before KeepEdition, so that a sheet whose symbols all belong to other editions
    // yields no drawings instead of passing for a plain file.
    const bool isSheet = root.child("symbol");
    KeepEdition(root, edition);

    ElementsById sheet;
    Visit(root, [&](xml_node node) {
        // Filled after the pruning, so editions may each define the same id and the kept one is
        // found. Among remaining duplicates the first wins. The nodes belong to `document`, which
        // must outlive the map's use.
        if (node.attribute("id")) sheet.emplace(node.attribute("id").value(), node);
    });
    if (!isSheet) return {MakeDrawing(file.stem().string(), root, root, sheet)};

    std::vector<Drawing> drawings;
    for (const xml_node symbol : root.children("symbol")) {
        drawings.push_back(MakeDrawing(symbol.attribute("id").value(), symbol, root, sheet));
    }
    return drawings;
}

Bitmap Rasterise(const Drawing& drawing) {
    Bitmap bitmap(drawing.pixels);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error),
        g_object_unref);
    if (handle) {
        // Atlases are baked side by side, each on many threads; this keeps the sum to one drawing a core.
        static std::counting_semaphore<> cores(std::max(1u, std::thread::hardware_concurrency()));
        // The semaphore is shared by every call in the process. Its count is at least 1 because
        // hardware_concurrency may return 0, which would block all callers forever.
        cores.acquire();
        // Cairo paints straight into the bitmap's memory, four bytes a pixel with no padding
        // between rows, so the bitmap must outlive the surface.
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, bitmap.size.x, bitmap.size.y, bitmap.size.x * 4);
        cairo_t* canvas = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.size.x), static_cast<double>(bitmap.size.y)};
        rsvg_handle_render_document(handle.get(), canvas, &viewport, &error);
        cairo_destroy(canvas);
        cairo_surface_destroy(surface);
        cores.release();
    }
    // Holds an error from either parsing or rendering, and frees it even when Fail throws.
    const std::unique_ptr<GError, decltype(&g_error_free)> failure(error, g_error_free);
    if (failure) Fail("{}: {}", drawing.name, failure->message);

    // Alpha and green stay in place while the other two trade: 0xff112233 becomes 0xff332211.
    // Colours remain multiplied by alpha, as Cairo stores them.
    for (uint32_t& pixel : bitmap.pixels) pixel = SwapRedAndBlue(pixel);
    return bitmap;
}

}  // namespace Tolva
