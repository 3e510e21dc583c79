/*
 * Places and moves the cameras that show backdrops. One component makes a single sideways
 * correction at the start and then tells its listeners; the other moves its camera every frame and
 * takes it back when the edge of its view reaches a marker. Both work from the camera's visible
 * world rectangle, so they adapt to the screen's shape.
 */
#include "game/interaction/visuals/background_cameras.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

ENGINE_COMPONENT(CameraInitialPosition);
ENGINE_COMPONENT(CameraRepeatBackground);

namespace {
/// A moving backdrop lags a little behind the main camera's height, which makes it look far away.
constexpr float kScrollingHeightShare = 0.9f;
}  // namespace

void CameraInitialPosition::Describe(Fields& fields) {
    fields.Optional("m_BackgroundSprite", m_BackgroundSprite);
    fields.Optional("m_FitInBackground", m_FitInBackground);
    fields.Optional("m_OnCameraPositionSet", m_OnCameraPositionSet);
}

void CameraInitialPosition::Initialize() {
    // The sprite is optional in content, but must be set when this is on.
    if (m_FitInBackground) {
        const Rect view = GetComponent<Camera>()->WorldRect();
        const float middle = m_BackgroundSprite->Owner()->Position().x;
        const float half = m_BackgroundSprite->Bounds().Extents().x;
        const float pastRight = view.Max().x - (middle + half);
        const float pastLeft = (middle - half) - view.Min().x;
        // With a backdrop from -10 to 10, a view from -4 to 12 is 2 past the right and shifts by
        // -2, and one from -12 to 4 shifts by 2. A view inside gives a negative pastLeft, which
        // max turns into 0. If both sides stick out, the right one decides.
        const float shift = pastRight > 0.f ? -pastRight : std::max(pastLeft, 0.f);
        Owner()->SetPosition(Owner()->Position() + Vec3(shift, 0.f, 0.f));
    }
    m_OnCameraPositionSet();
}

void CameraRepeatBackground::Describe(Fields& fields) {
    fields.Optional("m_Speed", m_Speed);
    fields.Optional("m_Direction", m_Direction);
    fields.Required("m_Target", m_Target);
    fields.Required("m_Repeat", m_Repeat);
    fields.Optional("m_IsNeedMove", m_IsNeedMove);
    fields.Optional("m_NeedMoveY", m_NeedMoveY);
    fields.Method("StartMove", this, &CameraRepeatBackground::StartMove);
    fields.Method("StopMove", this, &CameraRepeatBackground::StopMove);
    fields.Method("SetMoveSpeed", this, &CameraRepeatBackground::SetMoveSpeed);
}

void CameraRepeatBackground::Start() {
    m_Camera = GetComponent<Camera>();
    m_MainCamera = Camera::Main();
    m_StartYPosition = Owner()->Position().y;
}

void CameraRepeatBackground::LateUpdate() {
    Vec3 position = Owner()->Position();
    const Vec2 halfView = m_Camera->WorldRect().Extents();
    // Limited to 0 to 1 world units a frame, so a long frame cannot throw the camera far past the
    // marker, and a negative speed stands still.
    const float step = Clamp01(Time::Delta() * m_Speed);
    if (!m_IsNeedMove) {
        // Standing still, it takes the main camera's full height: from a start of 2 with the main
        // camera at 10, y is 12, while scrolling sideways gives 11.
        if (m_NeedMoveY) position.y = m_StartYPosition + m_MainCamera->Owner()->Position().y;
    } else if (m_Direction == MoveDirection::Horizontal) {
        position.x += step;
        if (m_NeedMoveY) position.y = m_StartYPosition + kScrollingHeightShare * m_MainCamera->Owner()->Position().y;
        // It is the leading edge that is compared and moved. With half a view of 5, a target at 30
        // and a repeat point at 10, the camera jumps from x 25 to 5, and its right edge from 30 to
        // 10.
        if (position.x + halfView.x >= m_Target->Position().x) position.x = m_Repeat->Position().x - halfView.x;
    } else {
        position.y -= step;
        if (position.y - halfView.y <= m_Target->Position().y) position.y = m_Repeat->Position().y + halfView.y;
    }
    Owner()->SetPosition(position);
}
