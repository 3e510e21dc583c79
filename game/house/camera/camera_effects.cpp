/*
 * Holds two small visual helpers: one copies another object's position each frame along the chosen
 * axes, the other tweens a full-screen image between two colours.
 */
#include "game/house/camera/camera_effects.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"

using namespace engine;

ENGINE_COMPONENT(FollowToCamera);
ENGINE_COMPONENT(FadeScreen);

void FollowToCamera::Describe(Fields& fields) {
    fields.Required("_targetTransform", _targetTransform);
    fields.Optional("_horizontal", _horizontal);
    fields.Optional("_vectical", _vectical);
}

void FollowToCamera::Update() {
    const Vec3 own = Owner()->Position();
    const Vec3 target = _targetTransform->Position();
    // An axis that is switched off gets its own value back, so with both flags at their default of
    // false the object stays put.
    Owner()->SetPositionXY({_horizontal ? target.x : own.x, _vectical ? target.y : own.y});
}

void FadeScreen::Describe(Fields& fields) {
    fields.Required("_screen", _screen);
    fields.Optional("_colorShow", _colorShow);
    fields.Optional("_colorHide", _colorHide);
}

Tween FadeScreen::ShowFade(float duration) {
    ImageHandler(true);
    return tween::Tint(_screen, _colorShow, duration);
}

Tween FadeScreen::HideFade(float duration) {
    ImageHandler(false);
    return tween::Tint(_screen, _colorHide, duration);
}

void FadeScreen::ShowHideFade(float showDuration, float hideDuration) {
    // Hiding starts on completion of the first tween, so the two never tint the image at once.
    ShowFade(showDuration).OnComplete({this, [this, hideDuration] { HideFade(hideDuration); }});
}

void FadeScreen::ImageHandler(bool isOn) {
    _screen->SetEnabled(isOn);
}
