/*
 * Finds the scene's camera and answers questions about its view. The camera is searched for anew
 * on each query that is not given one, so no reference has to be kept valid over a scene change.
 */
#include "core/runtime/get_screen.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

using namespace engine;

Ref<Camera> GetScreen::FindCamera() {
    const auto main = Camera::Main();
    // A main camera without the tag gives way to one named "Main Camera", and is used only if
    // there is none. The last resort is the first camera in the list, or null if the list is
    // empty.
    if (main && main->Owner()->Tag() == "MainCamera") return main;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->Owner()->Name() == "Main Camera") return camera;
    }
    return main || Camera::All().empty() ? main : Camera::All().front();
}

Rect GetScreen::View() {
    const auto camera = FindCamera();
    return camera ? camera->WorldRect() : Rect{};
}

Vec3 GetScreen::ScreenToWorldPoint(Vec3 point) {
    const auto camera = FindCamera();
    return camera ? camera->ScreenToWorldPoint(point) : Vec3(0.f);
}

Vec2 GetScreen::WorldToScreenPoint(Vec3 point) {
    const auto camera = FindCamera();
    return camera ? camera->WorldToScreen(point) : Vec2(0.f);
}

Vec3 GetScreen::MinWorld(Ref<Camera> cam) {
    return {cam->WorldRect().Min(), cam->Owner()->Position().z};
}

Vec3 GetScreen::MaxWorld(Ref<Camera> cam) {
    return {cam->WorldRect().Max(), cam->Owner()->Position().z};
}
