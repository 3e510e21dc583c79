#include "game/interaction/dolls/house/character_states.h"

#include "engine/physics/collider.h"
#include "game/flow/audio/sound_service.h"
#include "game/interaction/dolls/house/character_drag.h"
#include "game/interaction/dolls/house/falling_character_on_floor.h"
#include "game/interaction/dolls/house/hand_holding.h"
#include "game/interaction/dolls/house/interact_with_character_item.h"

using namespace engine;

namespace Game::Character::StateMachine {

namespace {

constexpr float kGlideSeconds = 0.3f;
/// Long enough for the release to be over.
constexpr float kAreaResetSeconds = 0.1f;

}  // namespace

void IdleCharacterState::Enter() {
    _doll.falling->Interact(true);
    _doll.falling->OnStopMovingAction();
    _doll.animator->SetAnimation(AnimatorParameters::Idle1);
}

void IdleCharacterState::Exit() {
    _doll.falling->Interact(false);
}

void DragCharacterState::Enter() {
    _doll.sounds->Play("SFX_take_character");
    _doll.animator->SkipCurrentAnimation();
    _doll.animator->SetAnimation(AnimatorParameters::Idle2);
}

void OnFurnitureState::Settle(Ref<SceneObject> point, AnimatorParameters pose) {
    _doll.drag->Interact(false);
    const Ref<SceneObject> body = _doll.drag->Owner();
    body->SetParent(point);
    _glide = tween::Move(body, point->Position(), kGlideSeconds).OnComplete({this, [this, pose] {
                                                                                 _doll.sounds->Play(
                                                                                     "SFX_character_to_furniture");
                                                                                 _doll.animator->SetAnimation(pose);
                                                                                 ResetDrag();
                                                                             }});
}

// Snatched up on the way, she must not be pulled out of the hand and seated in mid-air.
void OnFurnitureState::Exit() {
    if (!_glide.IsActive()) return;
    _glide.Kill();
    ResetDrag();
}

void OnFurnitureState::ResetDrag() {
    _doll.drag->SetEnabled(true);
    _doll.drag->Interact(true);
}

void SittingCharacterState::Enter(Ref<SceneObject> point) {
    Settle(point, AnimatorParameters::SitDown);
}

void SleepCharacterState::Enter(Ref<SceneObject> point) {
    _doll.falling->Interact(false);
    _doll.drag->SetEnabled(false);
    Settle(point, AnimatorParameters::Sleep);

    // Lying down she is as wide as she was tall, and a touch on her head or her feet must still find her.
    const auto body = _doll.drag->GetComponent<BoxCollider>();
    _standingSize = body->Size();
    body->SetSize(Vec2(_standingSize.y));
}

void SleepCharacterState::Exit() {
    OnFurnitureState::Exit();
    _doll.drag->GetComponent<BoxCollider>()->SetSize(_standingSize);
    _doll.animator->SkipCurrentAnimation();
}

void AreaMiniGameState::Enter(AnimatorParameters animation) {
    _doll.drag->OnStopMoving += {this, &AreaMiniGameState::ResetDrag};
    _doll.falling->Interact(false);
    _doll.drag->Interact(false);
    _doll.animator->SetAnimation(animation);
}

// One who fell into the area, or was carried through it, was never let go there, and must still be able to drop.
void AreaMiniGameState::Exit() {
    const Callback reset{this, &AreaMiniGameState::ResetDrag};
    if (!_doll.drag->OnStopMoving.Contains(reset)) return;
    _doll.drag->OnStopMoving -= reset;
    _doll.drag->Interact(true);
}

void AreaMiniGameState::ResetDrag() {
    _doll.drag->OnStopMoving -= {this, &AreaMiniGameState::ResetDrag};
    tween::DelayedCall(this, kAreaResetSeconds, [this] { _doll.drag->Interact(true); });
}

void IdleInPanelState::Enter() {
    _doll.hand->Interact(false);
}

void IdleInPanelState::Exit() {
    _doll.hand->ShowSavedItem();
}

void InteractionWithObject::Enter(Ref<InteractWithCharacterItem> item) {
    _doll.animator->SkipCurrentAnimation();
    _doll.animator->SetAnimation(item->DataSo()->TargetAnimationParameter());
}

}  // namespace Game::Character::StateMachine
