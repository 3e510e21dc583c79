/*
 * Moves, restores and zooms a scene's camera. The place on a furnished floor travels to and from
 * the player's progress, the zoom is worked out from a sprite's bounds, and glides are sideways
 * tweens. Each component acts on its own object and shares no state with the others.
 */
#include "game/flow/features/camera/camera_components.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/progress/progress.h"

using namespace engine;

ENGINE_COMPONENT(CameraMover);
ENGINE_COMPONENT(CameraPositionSave);
ENGINE_COMPONENT(CameraFitSprite);

void CameraMover::MoveTo(Vec3 point, float duration) {
    // A new glide replaces the running one, so that two tweens never pull x towards different
    // points.
    _moveTween.Kill();
    _moveTween = tween::MoveX(Owner(), point.x, duration);
}

void CameraPositionSave::LoadProgress(Progress& progress) {
    if (const auto* floor = progress.Interior.FindFurnishedScene()) {
        Owner()->SetPosition(DataExtensions::AsVexoVector(floor->CameraPosition));
    }
}

void CameraPositionSave::UpdateProgress(Progress& progress) {
    if (auto* floor = progress.Interior.FindFurnishedScene()) {
        floor->CameraPosition = {Owner()->Position().x, 0.f, Owner()->Position().z};
    }
}

void CameraFitSprite::Describe(Fields& fields) {
    fields.Required("m_Sprite", m_Sprite);
    fields.Optional("m_FitType", m_FitType);
    fields.Optional("_alignCameraPosition", _alignCameraPosition);
}

void CameraFitSprite::SetSprite(Ref<SpriteRenderer> sprite) {
    m_Sprite = sprite;
    Fit();
}

void CameraFitSprite::Fit() {
    const Rect picture = m_Sprite->Bounds();
    // The orthographic size is half the height of the view, hence the halves. A picture of 20 by
    // 10 on a 16:9 screen gives 5 by height and 5.625 by width. Full takes 5, and the picture
    // overflows at the sides.
    const float byHeight = picture.height / 2.f;
    const float byWidth = picture.width / Screen::Aspect() / 2.f;
    GetComponent<Camera>()->orthographicSize = m_FitType == FitType::Vertical     ? byHeight
                                               : m_FitType == FitType::Horizontal ? byWidth
                                                                                  : std::min(byHeight, byWidth);
    if (_alignCameraPosition) Owner()->SetPositionXY({Owner()->Position().x, m_Sprite->Owner()->Position().y});
}
