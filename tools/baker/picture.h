#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace baker {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using Pen = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

Surface MakeSurface(int width, int height);
Pen MakePen(const Surface& surface);

/// The bytes of the file that engine::BakedPicture reads.
std::string PackPicture(Surface surface);

}  // namespace baker
