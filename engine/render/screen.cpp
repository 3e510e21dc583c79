#include "engine/render/screen.h"

#include <algorithm>

#include "engine/render/render_texture.h"
#include "engine/render/scene_painter.h"

namespace engine {
namespace {

int screenWidth = 1280, screenHeight = 720;

}  // namespace

int Screen::Width() {
    return screenWidth;
}

int Screen::Height() {
    return screenHeight;
}

void Screen::SetSize(int width, int height) {
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

Rect Screen::SafeArea() {
    return Rect::FromMinMax({0, 0}, Size());
}

TexturePtr Screen::Capture() {
    const RenderTexture picture(Width(), Height());
    ScenePainter::Shared().PaintScreen(&picture);
    return picture.Read();
}

}  // namespace engine
