/*
 * Holds the things the fairy meets: obstacles, clocks and the stretches of sky that carry them.
 * Obstacles and clocks don't know the game; they report a collision, a point or a tap through
 * EventAggregator. An obstacle goes from grumpy to harmless by way of SetHarmless, and OnEnable
 * takes it back, which lets the same object be used again. A clock restores itself once its
 * sparkles are over.
 */
#include "game/missions/fairy/fairy_course.h"

#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/common/event_hubs.h"
#include "game/flow/common/events_container.h"
#include "game/interaction/animation/animation_event_handler.h"
#include "game/interaction/family/character.h"
#include "game/missions/fairy/fairy_magic.h"
#include "game/missions/fairy/fairy_stickers.h"

using namespace engine;

ENGINE_COMPONENT(FairyObstacle);
ENGINE_COMPONENT(FairyClock);
ENGINE_COMPONENT(FairyPatternLevel);

namespace {
constexpr float kClockSparkleSeconds = 3.f;
constexpr float kClearAwaySeconds = 0.5f;
}  // namespace

void FairyObstacle::Describe(Fields& fields) {
    fields.Optional("m_TypeImpact", m_TypeImpact);
    fields.Required("m_DefuseParticle", m_DefuseParticle);
    fields.Optional("m_Sticker", m_Sticker);
    fields.Optional("m_ChanseDropSticker", m_ChanseDropSticker);
    fields.Required("m_AllObstacleAnimator", m_AllObstacleAnimator);
    fields.Required("m_ObstacleAnimator", m_ObstacleAnimator);
    fields.Required("m_ObstacleAnimationEventHandler", m_ObstacleAnimationEventHandler);
    fields.Required("m_Collider", m_Collider);
    fields.Optional("m_Hint", m_Hint);
}

void FairyObstacle::OnEnable() {
    SetHarmless(false);
    m_AllObstacleAnimator->SetBool("Defused", false);
    m_AllObstacleAnimator->SetBool("Activate", false);
    if (m_Hint) m_Hint->SetActive(true);
}

void FairyObstacle::OnTriggerEnter(Collider& other) {
    // Contacts that still arrive once it is harmless are dropped, so it can't catch her or be
    // defused a second time.
    if (m_IsDifused) return;
    if (other.GetComponent<Character>()) {
        EventAggregator::Invoke(EventsContainer::OnCollisionFairyObstacle{this});
    } else if (const auto shot = other.GetComponent<FireflyShoot>()) {
        // The shot ends its flight here but stays visible for its afterglow.
        shot->StopParticle();
        Defuse();
    }
}

void FairyObstacle::Trigger() {
    SetHarmless(true);
    if (m_Hint) m_Hint->SetActive(false);
    m_AllObstacleAnimator->SetBool("Activate", true);
}

void FairyObstacle::Defuse() {
    m_DefuseParticle->Play();
    // At the default of 0.1 about one defused obstacle in ten drops a sticker, provided that it
    // has one.
    if (Random::Value() < m_ChanseDropSticker && m_Sticker) m_Sticker->DropSticker();
    // Harmless at once, while the point waits for the figure's "Transform" event. In between it
    // can neither catch her nor use up another shot.
    SetHarmless(true);
    m_ObstacleAnimator->SetTrigger("Transform");
    const auto score = [this] {
        m_AllObstacleAnimator->SetBool("Defused", true);
        EventAggregator::Invoke(EventsContainer::OnAddPoints{this});
    };
    m_ObstacleAnimationEventHandler->AddEventOnceExecution("Transform", {this, score});
}

void FairyObstacle::Deactivate() {
    SetHarmless(true);
    // The same end state as after a spell, but without OnAddPoints, so nothing is scored.
    m_AllObstacleAnimator->SetBool("Defused", true);
}

// The flag and the collider are changed together here and nowhere else, so that they always agree.
void FairyObstacle::SetHarmless(bool harmless) {
    m_IsDifused = harmless;
    m_Collider->SetEnabled(!harmless);
}

void FairyClock::Describe(Fields& fields) {
    ActionItemBase::Describe(fields);
    fields.Required("m_TimeParticle", m_TimeParticle);
}

void FairyClock::Awake() {
    m_SpriteRenderer = GetComponent<SpriteRenderer>();
}

void FairyClock::Action() {
    EventAggregator::Invoke(EventsContainer::OnTapClock{this});
    m_TimeParticle->Play();
}

void FairyClock::Deactivate() {
    m_IsActive = false;
    // Only the picture is switched off, because hiding the whole object would cut off the
    // sparkles. Until the timer ends, IsActive tells that the clock has been collected.
    m_SpriteRenderer->SetEnabled(false);
    tween::Timer(this, kClockSparkleSeconds).OnComplete([this] {
        // Hidden before the picture is switched back on, so the clock doesn't reappear. After that
        // it is ready for the next ResetPatter.
        Owner()->SetActive(false);
        m_SpriteRenderer->SetEnabled(true);
        m_IsActive = true;
    });
}

void FairyPatternLevel::Describe(Fields& fields) {
    PatternLevel::Describe(fields);
    fields.Optional("m_Clocks", m_Clocks);
    fields.Optional("m_SpawnClockChanse", m_SpawnClockChanse);
    fields.Optional("m_Obstacles", m_Obstacles);
}

void FairyPatternLevel::ResetPatter() {
    // Each clock has its own draw, so a stretch may show some of them, all or none. A chance of 1
    // shows every one.
    for (const auto& clock : m_Clocks) clock->SetActive(Random::Value() <= m_SpawnClockChanse);
}

void FairyPatternLevel::DeactivatePatternElements() {
    for (const auto& obstacle : m_Obstacles) {
        const Ref<SceneObject> object = obstacle->Owner();
        tween::Scale(object, 0.f, kClearAwaySeconds).SetEase(Ease::InBack).OnComplete([object] {
            object->SetActive(false);
            // The size is put back only once the object is hidden, so nothing pops up again.
            object->SetLocalScale(Vec3(1.f));
        });
    }
}
