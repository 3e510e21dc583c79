#pragma once

#include "game/missions/attractions/rides/attraction_base.h"

namespace engine {
class Rigidbody;
}
class TramplineJumpAreaController;

/// The trampoline: the child pulls the girl down into the mat and lets go, and the harder the pull, the higher she
/// flies. The seat and the mat's sagging part share a parent, in which a pull is their height.
class TramplineController : public AttractionBase {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Init() override;
    void SetCharacterLayer(engine::Ref<Character> character) override;
    void Activate() override;
    void ProcessAttraction() override;
    void ResetAttraction() override;

private:
    static constexpr float kNoHeight = -100.f;

    void Catch();
    void Pull();
    void LetGo();
    void AnimateFlight();
    void Bump();
    void ResetJump();
    /// The box is her whole figure, which a finger can catch; the circle is only her feet.
    void UseBoxCollider(bool box);
    void SagTo(float height);

    engine::Ref<TramplineJumpAreaController> m_tramplineJumpAreaController;
    engine::Ref<engine::Rigidbody> _body;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::SceneObject> m_fakePart;
    float m_fakePartOffset = 1.f;

    bool isActive = false;
    /// The finger is holding her.
    bool m_addForce = false;
    /// From the catch until she has left the mat.
    bool m_poolingTiblo = false;
    /// This jump's take-off has been played.
    bool m_jumping = false;
    /// The first exit from the mat is only the change of colliders.
    bool m_startJumping = true;
    float m_forcePower = 1.f;
    /// The greatest height of this rise through the mat.
    float m_maxVelocity = kNoHeight;
    engine::Vec2 m_mousePos{0.f};
};
