/*
 * Turns SVG sheets into one picture file for each sprite and a text index for each sheet.
 * `ArtJobs` reads the sheets while the job list is made, and the drawing waits until a job runs
 * `BakeSheet`. There the parsed tree is measured by `FindDrawings`, rewritten by `Compose` into a
 * single document with a layer for each sprite, loaded once by librsvg and drawn layer by layer.
 * `FindDrawings` has to come before `Compose`, since it settles the ids that the layers refer to
 * and reads the root's viewBox, which `Compose` removes. Failures travel as exceptions out of the
 * job.
 */
#include "tools/baker/art.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "tools/baker/picture.h"

namespace baker {
namespace {

// Part of each sheet's recipe: a new value gives the sheets new keys, so they are baked again.
// Change it whenever the code here would draw or index the same sheet differently.
constexpr const char* kMethodVersion = "art 3";
// Limits a sprite's side in pixels and is also the side of the canvas that `Compose` declares,
// which the viewport in `Rasterise` must match.
constexpr int kLargestSide = 4096;
// The index holds this times the sprite's scale: 200 for a `data-scale` of 2, so a denser picture
// keeps its size in the world.
constexpr double kPixelsPerUnit = 100;

/// The town's palette, open to every sheet as classes.
constexpr const char* kHouseStyle = R"(
svg{stroke-linecap:round;stroke-linejoin:round}
.pink{fill:#FF7FA5;stroke:#C94F7C;stroke-width:5.5} .sky{fill:#6EC3F4;stroke:#3B8AC4;stroke-width:5.5}
.sun{fill:#FFD45E;stroke:#D99A2B;stroke-width:5.5} .mint{fill:#6FD6BE;stroke:#33A08C;stroke-width:5.5}
.coral{fill:#FF9B6B;stroke:#CC6238;stroke-width:5.5} .leaf{fill:#7FD07F;stroke:#3F9A55;stroke-width:5.5}
.lilac{fill:#B79BF0;stroke:#7E5FC4;stroke-width:5.5} .wood{fill:#F0BE83;stroke:#A06B3F;stroke-width:5.5}
.cream{fill:#FFF8EE;stroke:#C9BBD0;stroke-width:5.5} .ink{fill:#4A3347;stroke:none}
.shadow{fill:#4A3347;opacity:.13;stroke:none} .shine{fill:none;stroke:#fff;stroke-opacity:.6;stroke-width:8})";

/// One sprite of a sheet, measured in the drawing's own units.
struct Drawing {
    // The sprite's path in the output and its name in the index, such as room/toys/ball.
    std::string name;
    // The id in the rewritten tree, which can differ from the end of `name`, as in `sprite-ball`
    // for room/toys/ball.
    std::string symbol;
    // The viewBox. Its origin also decides the pivot, as `IndexLine` shows.
    double x = 0, y = 0, width = 0, height = 0;
    double scale = 1;
    std::array<double, 4> slice{};

    // Rounds up so that a fraction of a pixel at the edge still gets room: 10.5 units at scale 1
    // take 11 pixels.
    int PixelWidth() const { return static_cast<int>(std::ceil(width * scale)); }
    int PixelHeight() const { return static_cast<int>(std::ceil(height * scale)); }
};

// Accepts commas or spaces between the numbers. Whatever is missing or unreadable stays 0, so an
// absent attribute gives four zeros: no slice borders, or a viewBox that `Measure` rejects.
std::array<double, 4> FourNumbers(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::array<double, 4> numbers{};
    std::istringstream in(text);
    for (double& number : numbers) in >> number;
    return numbers;
}

std::runtime_error ErrorAt(const std::string& text, ptrdiff_t offset, const std::string& what) {
    const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
    return std::runtime_error(fmt::format("line {}: {}", 1 + std::count(text.begin(), end, '\n'), what));
}

// Reads the id from the node as it is now, so a symbol must be renamed before it is measured.
Drawing Measure(const pugi::xml_node& node, const std::string& name, const std::string& text) {
    const auto [x, y, width, height] = FourNumbers(node.attribute("viewBox").value());
    const Drawing drawing{name,
                          node.attribute("id").value(),
                          x,
                          y,
                          width,
                          height,
                          node.attribute("data-scale").as_double(1),
                          FourNumbers(node.attribute("data-slice").value())};
    // Catches a missing viewBox, whose numbers are all 0, as well as negative sizes and a scale of
    // 0.
    if (drawing.PixelWidth() <= 0 || drawing.PixelHeight() <= 0)
        throw ErrorAt(text, node.offset_debug(), name + " needs a viewBox");
    if (std::max(drawing.PixelWidth(), drawing.PixelHeight()) > kLargestSide)
        throw ErrorAt(text, node.offset_debug(), fmt::format("{} is over {} pixels a side", name, kLargestSide));
    return drawing;
}

// Returns the sprites in document order and changes the tree on the way. Only symbols directly
// below the root count. With none there, the whole picture is wrapped in a symbol, so that the
// later steps have one case to handle.
std::vector<Drawing> FindDrawings(pugi::xml_node svg, const std::string& sheet, const std::string& text) {
    std::vector<Drawing> drawings;
    std::set<std::string> names;
    for (pugi::xml_node symbol : svg.children("symbol")) {
        const std::string id = symbol.attribute("id").value();
        if (id.empty() || !names.insert(id).second)
            throw ErrorAt(text, symbol.offset_debug(), fmt::format("a symbol needs an id of its own ('{}')", id));
        // A sprite is often named after the shared shape that it uses; the shape keeps the id.
        const auto isNamesake = [&](const pugi::xml_node& node) {
            return node != symbol && id == node.attribute("id").value();
        };
        // With two nodes called `ball`, a `#ball` reference would be ambiguous. The symbol becomes
        // `sprite-ball`, the reference keeps pointing at the shape, and the sprite is still named
        // after `id`, which was copied beforehand.
        if (svg.find_node(isNamesake)) symbol.attribute("id") = ("sprite-" + id).c_str();
        drawings.push_back(Measure(symbol, sheet + "/" + id, text));
    }
    if (!drawings.empty()) return drawings;

    // A plain picture becomes the only symbol of its sheet.
    Drawing whole = Measure(svg, sheet, text);
    whole.symbol = "whole-picture";
    // Put first, so that all the other content follows it as siblings, which the loop below moves
    // inside until none is left.
    pugi::xml_node symbol = svg.prepend_child("symbol");
    symbol.append_attribute("id") = whole.symbol.c_str();
    // The symbol needs its own copy because `Compose` strips the root's.
    symbol.append_copy(svg.attribute("viewBox"));
    while (const pugi::xml_node next = symbol.next_sibling()) symbol.append_move(next);
    return {whole};
}

/// Lays every drawing over the top left corner, each in a layer of its own.
std::string Compose(pugi::xml_node svg, const std::vector<Drawing>& drawings) {
    // Without a viewBox, one unit of the root is one pixel of the canvas. The namespaces are
    // dropped before they are added again, since an attribute given twice is not well-formed XML.
    for (const char* name : {"viewBox", "width", "height", "xmlns", "xmlns:xlink"}) svg.remove_attribute(name);
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    svg.append_attribute("width") = kLargestSide;
    svg.append_attribute("height") = kLargestSide;
    // Coming first, the palette yields to a sheet's own style rules of equal specificity.
    svg.prepend_child("style").text() = kHouseStyle;
    for (const Drawing& drawing : drawings) {
        pugi::xml_node layer = svg.append_child("g");
        layer.append_attribute("id") = ("layer-of-" + drawing.symbol).c_str();
        pugi::xml_node use = layer.append_child("use");
        use.append_attribute("href") = ("#" + drawing.symbol).c_str();
        // A size equal to the viewBox's draws the symbol unscaled and brings its corner to 0,0: a
        // viewBox of -10 -30 40 40 covers 0 to 40 both ways.
        use.append_attribute("width") = drawing.width;
        use.append_attribute("height") = drawing.height;
    }
    std::ostringstream text;
    svg.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

// Accepts null. The message is copied first, because clearing the error frees it.
[[noreturn]] void Fail(GError* error) {
    const std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

void Rasterise(RsvgHandle* sheet, const Drawing& drawing, const fs::path& file) {
    Surface surface = MakeSurface(drawing.PixelWidth(), drawing.PixelHeight());
    const Pen pen = MakePen(surface);
    // The factors come from the rounded size, not from `scale`: 10.5 units on 11 pixels are
    // stretched by about 1.048, so the last column is filled rather than partly covered.
    cairo_scale(pen.get(), drawing.PixelWidth() / drawing.width, drawing.PixelHeight() / drawing.height);
    const RsvgRectangle viewport{0, 0, kLargestSide, kLargestSide};
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(sheet, pen.get(), ("#layer-of-" + drawing.symbol).c_str(), &viewport, &error))
        Fail(error);
    WriteFile(file, PackPicture(std::move(surface)));
}

// Pivots count from the bottom left, while the drawing's y runs downwards. For a viewBox of -10
// -30 40 40 at scale 2, both fractions are 10/40, so the pivot of the 80 by 80 picture is 20 20.
std::string IndexLine(const Drawing& d) {
    // An origin of exactly 0,0 stands for the centre, not the top left corner: a 20 by 10 box gets
    // 10 5.
    const bool centred = d.x == 0 && d.y == 0;
    const double pivotX = centred ? 0.5 : -d.x / d.width;
    const double pivotY = centred ? 0.5 : (d.y + d.height) / d.height;
    return fmt::format("{} {} {} {} {} {} {} {} {} {}\n", d.name, d.PixelWidth(), d.PixelHeight(),
                       pivotX * d.PixelWidth(), pivotY * d.PixelHeight(), kPixelsPerUnit * d.scale,
                       d.slice[0] * d.scale, d.slice[1] * d.scale, d.slice[2] * d.scale, d.slice[3] * d.scale);
}

void BakeSheet(const std::string& sheet, const std::string& text, const fs::path& folder) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(text.c_str()); !parsed)
        throw ErrorAt(text, parsed.offset, parsed.description());
    const pugi::xml_node svg = document.document_element();
    const std::vector<Drawing> drawings = FindDrawings(svg, sheet, text);
    const std::string composed = Compose(svg, drawings);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(composed.data()), composed.size(), &error),
        g_object_unref);
    if (!handle) Fail(error);

    std::string index;
    for (const Drawing& drawing : drawings) {
        Rasterise(handle.get(), drawing, folder / "art" / (drawing.name + ".picture"));
        index += IndexLine(drawing);
    }
    // Written after the pictures, so a sheet that fails on the way leaves no index.
    WriteFile(folder / "art" / (sheet + ".sprites"), index);
}

}  // namespace

std::vector<Job> ArtJobs(const fs::path& content) {
    std::vector<Job> jobs;
    for (const fs::path& file : SourceFiles(content, "art", ".svg")) {
        // For room/art/toys.svg the place is `room` and the sheet room/toys; folders below `art`
        // stay in the name.
        const fs::path place = *file.lexically_relative(content).begin();
        const std::string sheet = (place / file.lexically_relative(content / place / "art")).replace_extension();
        const std::string text = ReadFile(file);
        // The sheet's name belongs in the recipe because the output paths depend on it. Without
        // it, two sheets with equal text would share a key and `RunJobs` would skip the second.
        jobs.push_back({file.string(), fmt::format("{}\n{}\n{}\n{}", kMethodVersion, kHouseStyle, sheet, text),
                        [sheet, text](const fs::path& folder) { BakeSheet(sheet, text, folder); }});
    }
    return jobs;
}

}  // namespace baker
