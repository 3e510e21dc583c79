/*
 * Keeps a companion at the edge of the view while the camera scrolls, and has her react when the
 * camera switches to the main minigame. Update decides afresh each frame whether the trailing edge
 * carries her: if so she becomes its child, otherwise she is let go. Clicks that move the view and
 * the switch to the till come as static events and place her directly. Both components subscribe
 * on enabling and unsubscribe on disabling, so a disabled one does not react.
 */
#include "game/supermarket/customers/heroine.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "game/interaction/dolls/character_animator_controller.h"
#include "game/supermarket/scene/aisle.h"
#include "game/supermarket/scene/supermarket_camera.h"

using namespace engine;

ENGINE_COMPONENT(CharacterMovement);
ENGINE_COMPONENT(TibloSupermarket);

namespace {

/// An edge of the view that comes this near takes her along.
constexpr float kEdgeReach = 4.f;
// Less than kEdgeReach, so that once placed she is still within reach on the next frame.
constexpr float kWalkingInset = 3.f;
constexpr float kStandingInset = 4.f;
constexpr float kWalkingHeight = -3.92f;
constexpr float kLookAhead = 20.f;
constexpr int kReactions = 3;

}  // namespace

void CharacterMovement::Describe(Fields& fields) {
    fields.Required("_leftCameraPos", _leftCameraPos);
    fields.Required("_rightCameraPos", _rightCameraPos);
    fields.Required("_cassaPosition", _cassaPosition);
    fields.Required("_cameraController", _cameraController);
    fields.Optional("_enableMoving", _enableMoving);
}

void CharacterMovement::OnEnable() {
    PointerSwitcher::OnClickStatic += {this, &CharacterMovement::PointerSwitcher_OnClickStatic};
    CameraControllerSupermarket::OnSwitchToCassa += {this, &CharacterMovement::GoToTill};
}

void CharacterMovement::Start() {
    _animator = GetComponentInChildren<CharacterAnimatorController>();
}

void CharacterMovement::OnDisable() {
    PointerSwitcher::OnClickStatic.RemoveAllOf(this);
    CameraControllerSupermarket::OnSwitchToCassa.RemoveAllOf(this);
}

void CharacterMovement::Update() {
    if (!_enableMoving) return;
    if (_cameraController->IsMoving()) {
        _animator->SetAnimation(AnimatorParameters::Walk);
        const Ref<SceneObject> edge = NearerEdge();
        const float edgeX = edge->Position().x;
        const bool isLeft = edge == _leftCameraPos;
        // Only the trailing edge carries her: the left one while the camera moves right, the right
        // one otherwise. With the left edge at 10 and her at 12, the distance of 2 is within 4, so
        // she is turned round and set at 13.
        if (std::abs(edgeX - Owner()->Position().x) <= kEdgeReach && isLeft == _cameraController->IsMoveRight()) {
            const float inwards = isLeft ? 1.f : -1.f;
            // Face compares with where she stands before the move. Looking 20 ahead keeps the
            // answer inwards, although she may be up to 4 inside the edge.
            Face(edgeX + inwards * kLookAhead);
            Owner()->SetParent(edge);
            Owner()->SetPosition({edgeX + inwards * kWalkingInset, kWalkingHeight, 0.f});
            return;
        }
    }
    // Also reached while the camera moves but the edge does not carry her, which takes back the
    // walk set above.
    _animator->SkipCurrentAnimation();
    if (Owner()->Parent()) Owner()->SetParent(nullptr);
}

void CharacterMovement::PointerSwitcher_OnClickStatic() {
    const Ref<SceneObject> edge = NearerEdge();
    // Reparented first, since the offset and the height below are in the edge's own space.
    Owner()->SetParent(edge);
    Owner()->SetLocalPosition(
        {edge == _leftCameraPos ? kStandingInset : -kStandingInset, Owner()->LocalPosition().y, 0.f});
    Face(_cameraController->Owner()->Position().x);
}

Ref<SceneObject> CharacterMovement::NearerEdge() const {
    const auto distanceTo = [this](Ref<SceneObject> edge) {
        return std::abs(edge->Position().x - Owner()->Position().x);
    };
    // At equal distances the right edge wins.
    return distanceTo(_leftCameraPos) < distanceTo(_rightCameraPos) ? _leftCameraPos : _rightCameraPos;
}

void CharacterMovement::Face(float x) {
    Owner()->SetEulerAngles(x > Owner()->Position().x ? Aisle::kTurnedRound : Vec3(0.f));
}

void CharacterMovement::GoToTill() {
    // The position comes first because Face compares with it; a point 1 further right then turns
    // her round.
    Owner()->SetPosition(_cassaPosition->Position());
    Face(_cassaPosition->Position().x + 1.f);
}

void TibloSupermarket::Describe(Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Required("_characterMovement", _characterMovement);
    fields.Optional("_cashPoint", _cashPoint);
}

void TibloSupermarket::OnEnable() {
    CameraControllerSupermarket::OnSwitchToMainMinigame += {this, &TibloSupermarket::React};
}

void TibloSupermarket::OnDisable() {
    CameraControllerSupermarket::OnSwitchToMainMinigame.RemoveAllOf(this);
}

void TibloSupermarket::React() {
    _animator->SetTrigger("Reaction");
    _animator->SetInteger("RandomReaction", Random::Range(0, kReactions));
}
