/*
 * Turns taps on furniture into reactions, each guarded by an interaction switch. `ClickAction`
 * passes a tap on to its `OnClick` listeners, of which `RotateOnClick` is one, while the sprite
 * and animator classes handle the tap themselves. Reactions that take time switch themselves off
 * until they may be tapped again. `ItemInteractController` hears such changes and copies them to
 * the other parts of the item.
 */
#include "game/house/furniture/click_reactions.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

ENGINE_COMPONENT(ClickAction);
ENGINE_COMPONENT(ObjectActivationSwitch);
ENGINE_COMPONENT(RotateOnClick);
ENGINE_COMPONENT(ChangeSpriteOnClick);
ENGINE_COMPONENT(FadeAndChangeSpriteOnClick);
ENGINE_COMPONENT(AnimationTriggerOnClick);
ENGINE_COMPONENT(ItemInteractController);

namespace {
constexpr float kCrossFadeSeconds = 0.4f;
constexpr float kFadeInDelay = 0.15f;
}  // namespace

void ClickAction::Interact(bool isInteraction) {
    _isInteraction = isInteraction;
    // Raised on every call, even if the value is the same, so a listener that calls `Interact` in
    // turn must stop listening first.
    OnInteractChange(isInteraction);
}

void ClickAction::OnPointerClick(PointerEvent&) {
    if (!IsInteraction()) return;
    OnClick();
    Action();
}

void ObjectActivationSwitch::Describe(Fields& fields) {
    fields.Optional("_targetObject", _targetObject);
    fields.Optional("_isActive", _isActive);
}

void ObjectActivationSwitch::OnPointerClick(PointerEvent&) {
    if (IsInteraction()) Action();
}

void ObjectActivationSwitch::Action() {
    if (!_targetObject) {
        Log::Error("SpriteActivationSwitch Target GameObject is not set");
        return;
    }
    // Flipped before it is applied, so the field has to match the object's state at the start. If
    // it is false while the object is already showing, the first tap changes nothing to the eye.
    _isActive = !_isActive;
    _targetObject->SetActive(_isActive);
}

void RotateOnClick::Describe(Fields& fields) {
    fields.Required("_targetRotate", _targetRotate);
    fields.Optional("_duration", _duration);
    fields.Required("_clickAction", _clickAction);
}

void RotateOnClick::OnEnable() {
    _clickAction->OnClick += {this, &RotateOnClick::Wobble};
}

void RotateOnClick::OnDisable() {
    _clickAction->OnClick -= {this, &RotateOnClick::Wobble};
}

void RotateOnClick::Wobble() {
    // Each of the three steps lasts half of `_duration`, so the default of 1 gives a wobble of 1.5
    // seconds.
    const float swing = _duration / 2.f;
    // Stops a wobble still running, or two sequences would turn the same object after quick taps.
    _rotate.Kill();
    _rotate = tween::Sequence(this)
                  .Append(tween::Rotate(Owner(), _targetRotate, swing).SetEase(Ease::InBack))
                  .Append(tween::Rotate(Owner(), -_targetRotate, swing))
                  .Append(tween::Rotate(Owner(), Vec3(0.f), swing).SetEase(Ease::InOutBack));
}

void ChangeSpriteOnClick::Describe(Fields& fields) {
    Interection::Describe(fields);
    fields.Required("_spriteRenderer", _spriteRenderer);
    fields.Required("_sprites", _sprites);
    fields.Optional("_indexCurrentSprite", _indexCurrentSprite);
}

void ChangeSpriteOnClick::OnPointerClick(PointerEvent&) {
    if (IsInteraction()) ShowNext();
}

void ChangeSpriteOnClick::ShowNext() {
    // The index names the picture to show next, not the one on show. With three pictures, `Start`
    // shows 0 and leaves 1, and taps then show 1, 2 and 0. On an empty list `at` throws before the
    // division by zero below.
    _spriteRenderer->sprite = _sprites.at(_indexCurrentSprite);
    _indexCurrentSprite = (_indexCurrentSprite + 1) % _sprites.size();
}

void FadeAndChangeSpriteOnClick::Describe(Fields& fields) {
    Interection::Describe(fields);
    fields.Required("_spriteRenderers", _spriteRenderers);
    fields.Optional("_indexCurrentSprite", _indexCurrentSprite);
}

void FadeAndChangeSpriteOnClick::OnPointerClick(PointerEvent&) {
    if (!IsInteraction()) return;
    // Switched off before the fades begin, so that a second tap cannot start another pair. It
    // comes back when the fade-out ends at 0.4 seconds; the fade-in starts at 0.15 and runs until
    // 0.55.
    Interact(false);
    tween::Fade(_spriteRenderers.at(_indexCurrentSprite), 0.f, kCrossFadeSeconds).OnComplete({this, [this] {
                                                                                                  Interact(true);
                                                                                              }});
    // Here the index names the picture on show, so it moves on only after the fade-out has been
    // given its target.
    _indexCurrentSprite = (_indexCurrentSprite + 1) % _spriteRenderers.size();
    tween::Fade(_spriteRenderers[_indexCurrentSprite], 1.f, kCrossFadeSeconds).SetDelay(kFadeInDelay);
}

void AnimationTriggerOnClick::Describe(Fields& fields) {
    Interection::Describe(fields);
    fields.Optional("_animator", _animator);
}

void AnimationTriggerOnClick::OnEnable() {
    SetIsInteraction(true);
}

void AnimationTriggerOnClick::OnPointerClick(PointerEvent&) {
    if (!IsInteraction() || !_animator) return;
    SetIsInteraction(false);
    _animator->SetTrigger("Action");
    // The wait is the length of the state that the animator reports at this moment.
    tween::DelayedCall(this, _animator->CurrentState().length, [this] { SetIsInteraction(true); });
}

void ItemInteractController::Awake() {
    // Collected once, so parts added later are not kept in step.
    _interactions = GetComponentsInChildren<IInteraction>();
    Listen(true);
}

void ItemInteractController::Mirror(bool isInteraction) {
    // Setting a part raises its change event, which would lead straight back here without end.
    // Listening resumes once all parts are set.
    Listen(false);
    for (const auto& part : _interactions) {
        if (part) part->Interact(isInteraction);
    }
    Listen(true);
}

void ItemInteractController::Listen(bool listens) {
    // Built the same way for adding and removing, so that the removal matches what was added.
    const engine::Action<bool> mirror{this, &ItemInteractController::Mirror};
    for (const auto& part : _interactions) {
        if (!part) continue;
        if (listens) {
            part->OnInteractChange += mirror;
        } else {
            part->OnInteractChange -= mirror;
        }
    }
}
