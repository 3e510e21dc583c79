/*
 * Draws one SVG as PNG icons in several sizes. `IconJob` reads the drawing while the job is made
 * and keeps its text, which serves as both recipe and input; the run parses it once and passes the
 * same handle to `DrawIcon` for each size.
 */
#include "tools/baker/icons.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

#include "tools/baker/picture.h"

namespace baker {
namespace {

// The sizes are not in the recipe, so a change here needs a new number in `icons 1` for the icons
// to be drawn again.
constexpr int kSizes[] = {48, 64, 128, 256};

void DrawIcon(RsvgHandle* drawing, int size, const fs::path& file) {
    Surface surface = MakeSurface(size, size);
    const Pen pen = MakePen(surface);
    // librsvg fits the drawing into this square and keeps its proportions.
    const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(drawing, pen.get(), &viewport, &error)) {
        // Copied before the error that owns the text is freed.
        const std::string message = error->message;
        g_clear_error(&error);
        throw std::runtime_error(message);
    }
    fs::create_directories(file.parent_path());
    // Completes pending drawing before the pixels are read.
    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

Job IconJob(const fs::path& svg) {
    const std::string text = ReadFile(svg);
    return {svg.string(), "icons 1 " + text, [text](const fs::path& folder) {
                GError* error = nullptr;
                const std::unique_ptr<RsvgHandle, void (*)(gpointer)> drawing(
                    rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                    g_object_unref);
                if (!drawing) {
                    const std::string message = error ? error->message : "cannot be drawn";
                    g_clear_error(&error);
                    throw std::runtime_error(message);
                }
                for (const int size : kSizes)
                    DrawIcon(drawing.get(), size,
                             folder / "icons" / fmt::format("{0}x{0}", size) / "apps" / "tiblo.png");
            }};
}

}  // namespace baker
