/*
 * Packs a drawing as a run of ever smaller levels, each a header followed by its own
 * zstd-compressed pixels. PackPicture packs the full surface, then halves and packs again until
 * the number of levels that the engine asks for is reached. A level stores only the box around its
 * non-zero pixels, so Measure has to run before pixels are copied.
 */
#include "tools/baker/picture.h"

#include <zstd.h>

#include <stdexcept>

#include "engine/render/baked_picture.h"

namespace baker {
namespace {

using Header = engine::BakedPicture::Header;

/// Counts from the bottom, as the game does. Alpha is the top byte.
const uint32_t* Row(const Surface& surface, int y) {
    const int fromTop = cairo_image_surface_get_height(surface.get()) - 1 - y;
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()) +
                                             fromTop * cairo_image_surface_get_stride(surface.get()));
}

// Finds the box around the non-zero pixels and widens it by one pixel on each side where there is
// room. With such pixels in columns 3 to 5 of 10, left becomes 2 and the width min(7, 10) - 2 = 5.
Header Measure(const Surface& surface) {
    const int width = cairo_image_surface_get_width(surface.get());
    const int height = cairo_image_surface_get_height(surface.get());
    int left = width, right = -1, bottom = height, top = -1;
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = Row(surface, y);
        int first = 0, last = width - 1;
        while (first <= last && row[first] == 0) ++first;
        // Past this point the row holds a non-zero pixel, so the search from the right needs no
        // bound.
        if (first > last) continue;
        while (row[last] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        bottom = std::min(bottom, y);
        top = y;
    }
    // An empty picture still gets a box of one pixel.
    if (top < 0) return {width, height, 0, 0, 1, 1};
    left = std::max(left - 1, 0);
    bottom = std::max(bottom - 1, 0);
    return {width, height, left, bottom, std::min(right + 2, width) - left, std::min(top + 2, height) - bottom};
}

std::string PackLevel(const Surface& surface) {
    // Cairo may hold back drawing; it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());
    Header header = Measure(surface);
    std::string pixels(sizeof(engine::Pixel) * header.boxWidth * header.boxHeight, '\0');
    char* channel = pixels.data();
    for (int y = 0; y < header.boxHeight; ++y) {
        const uint32_t* argb = Row(surface, header.bottom + y) + header.left;
        for (int x = 0; x < header.boxWidth; ++x, channel += sizeof(engine::Pixel)) {
            // Bytes go out as red, green, blue, alpha: 0x80402010 becomes 40 20 10 80. Colours
            // stay multiplied by alpha, as cairo keeps them.
            channel[0] = static_cast<char>(argb[x] >> 16);
            channel[1] = static_cast<char>(argb[x] >> 8);
            channel[2] = static_cast<char>(argb[x]);
            channel[3] = static_cast<char>(argb[x] >> 24);
        }
    }

    std::string packed(ZSTD_compressBound(pixels.size()), '\0');
    const size_t size = ZSTD_compress(packed.data(), packed.size(), pixels.data(), pixels.size(), ZSTD_CLEVEL_DEFAULT);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    // Known only now, and needed before the header is copied out.
    header.packedBytes = static_cast<uint32_t>(size);
    return std::string(reinterpret_cast<const char*>(&header), sizeof header).append(packed, 0, size);
}

Surface Halve(const Surface& surface) {
    const int width = cairo_image_surface_get_width(surface.get());
    const int height = cairo_image_surface_get_height(surface.get());
    // A width of 5 becomes 2 and is scaled by 0.4, so the whole picture still fits; 1 stays 1.
    const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
    Surface half = MakeSurface(halfWidth, halfHeight);
    const Pen pen = MakePen(half);
    cairo_scale(pen.get(), static_cast<double>(halfWidth) / width, static_cast<double>(halfHeight) / height);
    cairo_set_source_surface(pen.get(), surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(pen.get()), CAIRO_FILTER_BILINEAR);
    // Repeats the edge pixels, or the filter would mix transparency into the border.
    cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
    cairo_paint(pen.get());
    return half;
}

}  // namespace

Surface MakeSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Pen MakePen(const Surface& surface) {
    return {cairo_create(surface.get()), cairo_destroy};
}

std::string PackPicture(Surface surface) {
    const int levels = engine::BakedPicture::LevelCount(cairo_image_surface_get_width(surface.get()),
                                                        cairo_image_surface_get_height(surface.get()));
    std::string bytes = PackLevel(surface);
    for (int level = 1; level < levels; ++level) {
        surface = Halve(surface);
        bytes += PackLevel(surface);
    }
    return bytes;
}

}  // namespace baker
