/*
 * Keeps the window's size and works out which part of it the game draws into. The view is not
 * stored: View and BarColor look through the cameras at each call, so a change of camera or window
 * shows at once.
 */
#include "engine/render/screen.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_painter.h"

namespace engine {
namespace {

int windowWidth = 1280, windowHeight = 720;

/// The camera on the screen that asks for the widest of the narrowest shapes, if any.
Ref<Camera> Letterboxer() {
    Ref<Camera> widest;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->target || camera->narrowestAspect <= 0.f) continue;
        if (!widest || camera->narrowestAspect > widest->narrowestAspect) widest = camera;
    }
    return widest;
}

}  // namespace

void Screen::SetSize(int width, int height) {
    // A side is held to at least 1, since the aspect is found by dividing by the height.
    windowWidth = std::max(width, 1);
    windowHeight = std::max(height, 1);
}

Vec2 Screen::WindowSize() {
    return Vec2(windowWidth, windowHeight);
}

Rect Screen::View() {
    const Ref<Camera> letterboxer = Letterboxer();
    if (!letterboxer || windowWidth >= windowHeight * letterboxer->narrowestAspect)
        return Rect::FromMinMax({}, WindowSize());
    // A 1000 x 1000 window with a narrowest aspect of 1.25 gets a view 800 high whose bottom edge
    // is at 100.
    const float height = std::max(std::round(windowWidth / letterboxer->narrowestAspect), 1.f);
    return {0.f, std::floor((windowHeight - height) * 0.5f), static_cast<float>(windowWidth), height};
}

Color Screen::BarColor() {
    const Ref<Camera> letterboxer = Letterboxer();
    return letterboxer ? letterboxer->barColor : Color::Black();
}

Rect Screen::SafeArea() {
    return Rect::FromMinMax({0, 0}, Size());
}

TexturePtr Screen::Capture() {
    const RenderTexture picture(windowWidth, windowHeight);
    ScenePainter::Shared().PaintScreen(&picture);
    return picture.Read();
}

}  // namespace engine
