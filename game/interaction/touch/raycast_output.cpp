/*
 * Watches for the moment when touches go from none to some and announces it as a ray into the
 * scene. Listeners can pass that ray to OnClick, which uses Cast to find the object under it.
 */
#include "game/interaction/touch/raycast_output.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

using namespace engine;

ENGINE_COMPONENT(RaycastOutput);

namespace {
constexpr float kRayLength = 100.f;
}

void RaycastOutput::Describe(Fields& fields) {
    InteractiveObject::Describe(fields);
    fields.Optional("layerMask", layerMask);
    fields.Optional("m_EventSystem", m_EventSystem);
}

void RaycastOutput::Awake() {
    s_instance = this;
    // Overrides whatever the content set for the switch.
    SetInteractiveTrue();
}

void RaycastOutput::Update() {
    if (!_isInteractive) return;
    const bool isTouching = Input::TouchCount() > 0;
    if (isTouching && !_previousWasTouching) {
        const Touch touch = Input::GetTouch(0);
        // Returning here leaves _previousWasTouching false, so a touch first seen moving is
        // announced in a later frame, once it is no longer moving.
        if (touch.phase == TouchPhase::Moved) return;
        const auto camera = Camera::Main();
        OnSomewereTouch(camera->ScreenToWorldPoint({Input::PointerPosition(), 0.f}),
                        {camera->ScreenToWorld(touch.position), kRayLength});
    }
    _previousWasTouching = isTouching;
}

bool RaycastOutput::IsFirstTouchOverUi() {
    // The count comes first, so that touch 0 is read only when it exists.
    return Input::TouchCount() > 0 && EventSystem::IsOverUi(Input::GetTouch(0).position);
}

Ref<SceneObject> RaycastOutput::Cast(Vec3 start, Vec3 end) {
    // layerMask names the layers to skip, so it is inverted: 4, which is bit 2, becomes a mask of
    // every layer but layer 2. The default 0 lets the ray hit all layers, as does having no
    // instance.
    const auto hit =
        Physics::Raycast(Vec2(start), Vec2(end - start), kRayLength, s_instance ? ~s_instance->layerMask : kAllLayers);
    return hit ? hit.collider->Owner() : nullptr;
}
