/*
 * Answers where the edges of the visible area lie and converts points between screen and world. It
 * keeps no state: the edges are read from View, which looks up the camera on each call.
 */
#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {
class Camera;
}

/// What the scene's camera sees, in world units. With no camera at all, everything is 0.
class GetScreen {
public:
    // Null when there is no camera; the other queries turn that into zeros.
    static engine::Ref<engine::Camera> FindCamera();

    static float left() { return View().x; }
    static float right() { return View().Max().x; }
    static float bottom() { return View().y; }
    static float top() { return View().Max().y; }
    static float width() { return View().width; }
    static float height() { return View().height; }

    static engine::Vec3 ScreenToWorldPoint(engine::Vec3 point);
    static engine::Vec2 WorldToScreenPoint(engine::Vec3 point);
    // `cam` must not be null. The corner takes its z from the camera's own position.
    static engine::Vec3 MinWorld(engine::Ref<engine::Camera> cam);
    static engine::Vec3 MaxWorld(engine::Ref<engine::Camera> cam);

private:
    static engine::Rect View();
};
