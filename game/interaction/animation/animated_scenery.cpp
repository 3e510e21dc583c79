/*
 * Gives scenery its variety by feeding random values into animators. AnimatorInitParams and
 * SkyStar draw theirs once at the start, while BirdController draws a new action as its idle
 * animation repeats. A star also hands its finished look to an optional twin, which draws nothing
 * for itself.
 */
#include "game/interaction/animation/animated_scenery.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

ENGINE_COMPONENT(AnimatorInitParams);
ENGINE_COMPONENT(BirdController);
ENGINE_COMPONENT(SkyStar);

namespace {

constexpr int kIdleLoopsBetweenActions = 2;
constexpr float kSlowestTwinkle = 0.1f;
constexpr float kFastestTwinkle = 0.5f;

}  // namespace

void AnimatorInitParams::Parameter::Describe(Fields& fields) {
    fields.Required("m_Name", m_Name);
    fields.Optional("m_ParameterType", m_ParameterType);
    fields.Optional("m_MinRandomRange", m_MinRandomRange);
    fields.Optional("m_MaxRandomRange", m_MaxRandomRange);
}

void AnimatorInitParams::Describe(Fields& fields) {
    fields.Required("m_Animator", m_Animator);
    fields.Optional("m_Parameters", m_Parameters);
}

// A Trigger is fired and its range ignored. Offset and Float are treated alike: both set a float
// drawn from the range, 0.5 to 1 unless the data says otherwise.
void AnimatorInitParams::Start() {
    for (const Parameter& parameter : m_Parameters) {
        if (parameter.m_ParameterType == ParameterType::Trigger) {
            m_Animator->SetTrigger(parameter.m_Name);
        } else {
            m_Animator->SetFloat(parameter.m_Name,
                                 Random::Range(parameter.m_MinRandomRange, parameter.m_MaxRandomRange));
        }
    }
}

void BirdController::Describe(Fields& fields) {
    fields.Optional("ActionCount", ActionCount);
    fields.Method("AnimationCycle", this, &BirdController::AnimationCycle);
    fields.Method("GetOut", this, &BirdController::GetOut);
}

void BirdController::Awake() {
    m_animator = GetComponent<Animator>();
}

// Acts on every second call: the first raises the counter to 1 and returns, the second reaches 2,
// resets it and starts an action. The index is set before the trigger, so that the animator has it
// when the action begins. An ActionCount of 3 gives 0, 1 or 2.
void BirdController::AnimationCycle() {
    if (++m_idleCycles < kIdleLoopsBetweenActions) return;
    m_idleCycles = 0;
    m_animator->SetInteger("ActionIndex", Random::Range(0, ActionCount));
    m_animator->SetTrigger("Action");
}

void BirdController::GetOut() {
    m_animator->SetTrigger("FlyOut");
}

void SkyStar::Describe(Fields& fields) {
    fields.Optional("m_Colors", m_Colors);
    fields.Required("m_SpriteRenderer", m_SpriteRenderer);
    fields.Required("m_Amimator", m_Amimator);
    fields.Optional("m_DublicateInSecondBackground", m_DublicateInSecondBackground);
    fields.Optional("m_IsDublicate", m_IsDublicate);
    fields.Optional("m_MinScale", m_MinScale);
    fields.Optional("m_MaxScale", m_MaxScale);
}

void SkyStar::Awake() {
    // The twin leaves its look to the other star. Without this return, a twin that wakes later
    // would overwrite the look it had been given.
    if (m_IsDublicate) return;
    const float speed = Random::Range(kSlowestTwinkle, kFastestTwinkle);
    // Inside this class Color names the method, so the type needs its namespace, and Color() with
    // an empty list returns the colour the sprite already has. Otherwise the upper bound is
    // exclusive: four colours give an index from 0 to 3.
    const engine::Color color =
        m_Colors.empty() ? Color() : m_Colors[Random::Range(0, static_cast<int>(m_Colors.size()))];
    SetLook(speed, color, Vec3(Random::Range(m_MinScale, m_MaxScale)));
    // Comes after SetLook, because the twin reads the values back from this star's animator,
    // renderer and transform.
    if (m_DublicateInSecondBackground) m_DublicateInSecondBackground->SetDublicateParametr(this);
}

void SkyStar::SetDublicateParametr(Ref<SkyStar> star) {
    SetLook(star->AnimationSpeed(), star->Color(), star->Scale());
}

float SkyStar::AnimationSpeed() const {
    return m_Amimator->Speed();
}

engine::Color SkyStar::Color() const {
    return m_SpriteRenderer->color;
}

void SkyStar::SetLook(float speed, engine::Color color, Vec3 scale) {
    m_Amimator->SetSpeed(speed);
    m_SpriteRenderer->color = color;
    Owner()->SetLocalScale(scale);
}
