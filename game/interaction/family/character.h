#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/base/enum.h"

namespace engine {
class SpriteRenderer;
}
class AnimationEventHandler;
class FSM;

/// A member of the family in the mini-games. She walks to a point, along a path or after something, turns to face
/// her way, and nods, jumps and sleeps through her animator. Calls chain:
///     character->SetTarget(x, y).SetMoveSpeed(3, 0).Play().OnComplete({this, &Game::Arrived});
class Character : public engine::Component {
public:
    /// Each is also the name of the animator's bool for that gait.
    ENGINE_NESTED_ENUM(MoveType, Walk, Run, WalkSubject);
    ENGINE_NESTED_ENUM(Limbs, RightHand, LeftHand, ToyLimb1, RightLeg, LeftLeg);
    ENGINE_NESTED_ENUM(LayerDirection, Min, Max);

    struct Limb {
        void Describe(engine::Fields& fields);

        Limbs Name = Limbs::LeftHand;
        engine::Ref<engine::SceneObject> LimbTransform;
        engine::Ref<engine::SpriteRenderer> Sprite;
    };
    /// Shared with the caller, who sees points go as they are reached.
    using Path = std::shared_ptr<std::vector<engine::Vec3>>;

    static constexpr int kFacingLeft = 1;
    static constexpr int kDefaultSkin = -1;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Update() override;

    Character& Play();
    /// Ends the walk without calling back.
    Character& Stop();
    /// Called once, when the next walk ends. It may set its own successor.
    void OnComplete(engine::Callback callback);
    /// An `AnimSpeed` of 0 leaves the pace of the walk clip as it is.
    Character& SetMoveSpeed(float speed, float AnimSpeed = 0.f);
    Character& SetMoveType(MoveType type);
    /// To where the object is now.
    Character& SetTarget(engine::Ref<engine::SceneObject> target);
    Character& SetTarget(float x, float y);
    Character& SetPath(Path points);
    /// Keeps after the object, and never completes.
    Character& SetFollow(engine::Ref<engine::SceneObject> target);

    /// 1 when she faces left, -1 when she faces right.
    int Direction() const { return m_Direction; }
    void FlipCharacter();
    void Rotate() { FlipCharacter(); }

    Character& Run() { return SetBool("Run", true); }
    Character& StopRun() { return SetBool("Run", false); }
    Character& SetRunSpeed(float speed);
    Character& Jump(bool jump) { return SetBool("Jump", jump); }
    /// 1 rising, -1 falling, 0 on the ground.
    Character& JumpVelocityUpdate(int velocity);
    Character& Sleep(bool sleep) { return SetBool("Sleep", sleep); }
    Character& WakeUp() { return Fire("WakeUp"); }
    Character& SetTransitionToIdle(bool idle) { return SetBool("TransitionToIdle", idle); }
    Character& YesAnim() { return Fire("Yes"); }
    Character& NoAnim() { return Fire("No"); }

    /// Changes to another graph and carries the bools over, so that she goes on with what she was doing.
    void SetSkin(int id);
    /// Everything but the triggers goes back to its default.
    void ClearStateMachine();
    const engine::AnimationClip* GetCurrentAnimationClip() const { return Animator->CurrentClip(); }

    /// Shifts the sorting orders of all her pieces so that the lowest, or the highest, is `layer`.
    void SetOrderInLayer(int layer, LayerDirection direction);
    engine::Ref<engine::SceneObject> GetLimb(Limbs limb) const { return FindLimb(limb).LimbTransform; }
    engine::Ref<engine::SpriteRenderer> GetSpriteRenderer(Limbs limb) const { return FindLimb(limb).Sprite; }
    /// Nearest first.
    static std::vector<engine::Ref<engine::SceneObject>> GetAllParents(engine::Ref<engine::SceneObject> object);

    engine::Ref<engine::Animator> Animator;
    engine::Ref<::AnimationEventHandler> AnimationEventHandler;
    engine::Ref<FSM> StateViewer;
    std::vector<std::shared_ptr<engine::AnimatorController>> Skins;
    bool IsPlay = false;
    bool IsMove = false;
    bool IsFollow = false;
    float MoveSpeed = 0.f;

protected:
    virtual void WhenFlipAction() {}
    virtual void BeforeMove();
    virtual void AfterMove();

    Character& SetBool(const std::string& name, bool value);
    Character& Fire(const std::string& trigger);

private:
    Character& WalkTo(engine::Vec3 target);
    void Follow();
    void Walk();
    void Complete();
    /// Returns how far is left to go.
    float StepTowards(engine::Vec2 target);
    void FaceTheWay();
    Limb FindLimb(Limbs limb) const;

    std::vector<Limb> m_Limbs;
    int m_Direction = kFacingLeft;
    engine::Ref<engine::SceneObject> m_Root;
    engine::Callback m_OnAnimComplete;
    bool m_ClearAction = true;
    Path m_Path = std::make_shared<Path::element_type>();
    engine::Ref<engine::SceneObject> m_TargetTransformPosition;
    engine::Vec3 m_TargetVectorPosition{0.f};
    bool m_StopFollowAnimation = false;
    float m_xPosTargetPrevFrame = 0.f;
    float m_Accuracy = 0.01f;
    std::shared_ptr<engine::AnimatorController> m_DefaultController;
    MoveType m_MoveType = MoveType::Walk;
};
