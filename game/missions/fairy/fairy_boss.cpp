/*
 * Runs the boss from his entrance to his exit. ShowBoss flies him in and ends in Activate, which
 * starts the Emission routine that throws bullets from a pool made in Awake. Spells that touch him
 * lead to GetDamage, which counts m_CurrentPhase down; that count sets both the pace of the shots
 * and the moment of defeat. At zero BossLoose ends the shooting and, after a pause, announces the
 * victory, while the exit itself waits for an animation event.
 */
#include "game/missions/fairy/fairy_boss.h"

#include "core/runtime/utils.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/flow/audio/audio_controller.h"
#include "game/flow/common/event_hubs.h"
#include "game/flow/common/events_container.h"
#include "game/interaction/animation/animation_event_handler.h"
#include "game/missions/fairy/fairy_course.h"
#include "game/missions/fairy/fairy_magic.h"
#include "game/missions/fairy/fairy_stickers.h"

using namespace engine;

ENGINE_COMPONENT(FairyBoss);

namespace {

// From the middle of the screen.
constexpr Vec2 kEntrance{16.f, 0.f};
constexpr Vec2 kStand{5.f, 0.f};

/// After his opening volley he throws half as often.
constexpr float kVolleySeconds = 3.f;
// Counted from the boss, as bullets are his children. At 25 units in 5 seconds they fly 5 units a
// second.
constexpr float kBulletEndX = -25.f;
constexpr float kBulletSeconds = 5.f;
constexpr float kSecondsToGiveUp = 1.f;

}  // namespace

void FairyBoss::Describe(Fields& fields) {
    fields.Required("m_Animator", m_Animator);
    fields.Required("m_AnimationEventHandler", m_AnimationEventHandler);
    fields.Required("m_DefuseParticle", m_DefuseParticle);
    fields.Optional("m_BulletTemplates", m_BulletTemplates);
    fields.Optional("m_CountBulletInPool", m_CountBulletInPool);
    fields.Optional("m_ShootingTemp", m_ShootingTemp);
    fields.Optional("m_YRange", m_YRange);
    fields.Required("m_BossSticker", m_BossSticker);
    fields.Optional("m_BossShowSound", m_BossShowSound);
    fields.Optional("m_BossBGSound", m_BossBGSound);
    fields.Optional("m_BossChengePhaseSound", m_BossChengePhaseSound);
    fields.Optional("m_BossVoice", m_BossVoice);
    fields.Method("GetDamage", this, &FairyBoss::GetDamage);
}

void FairyBoss::Awake() {
    // Two templates with 5 copies each make a pool of 10. The copies start hidden, which is how
    // Shoot knows that they are free.
    for (const auto& bullet : m_BulletTemplates) {
        for (int copy = 0; copy < m_CountBulletInPool; ++copy)
            m_BulletObstaclePool.emplace_back(Instantiate(bullet, Owner()))->Owner()->SetActive(false);
    }
}

void FairyBoss::ShowBoss(float duration) {
    if (!m_BossShowSound.empty()) AudioController::PlaySound(m_BossShowSound);
    if (!m_BossBGSound.empty())
        m_BossBGLoopSound = AudioController::PlaySound(m_BossBGSound, StreamGroup::FX, 1.f, /*loop=*/true);

    // The camera is read once, here, so both ends of his flight are fixed from the start: from 16
    // to 5 units right of the middle.
    const Vec2 middle = Camera::Main()->Owner()->Position();
    Owner()->SetActive(true);
    Owner()->SetPosition({middle + kEntrance, 0.f});
    tween::Move(Owner(), {middle + kStand, 0.f}, duration).SetEase(Ease::Linear).OnComplete([this] { Activate(); });
}

void FairyBoss::Activate() {
    if (!m_BossVoice.empty()) AudioController::PlaySound(m_BossVoice);
    m_Animator->SetTrigger("In");
    // Being activated again must not start a second stream of bullets beside the first.
    if (!m_Emission.IsRunning()) m_Emission = StartRoutine(Emission());
}

Routine FairyBoss::Emission() {
    // With m_ShootingTemp at 0.5 and two hits to go he pauses 1 second between shots. Once the
    // timer has doubled it the pause is 2 seconds, and after the first hit it is 1 again. A change
    // counts from the next pause on, not for the one under way.
    tween::Timer(this, kVolleySeconds).OnComplete([this] { m_ShootingTemp *= 2.f; });
    while (m_CurrentPhase > 0) {
        Shoot();
        co_await Seconds(m_ShootingTemp * static_cast<float>(m_CurrentPhase));
    }
}

void FairyBoss::Shoot() {
    AudioController::PlaySound(Utils::RandomBool() ? "Shot_1" : "Shot_2");
    // Shuffling first makes the first free bullet a random one. If all are in flight the shot is
    // left out, though its sound has been played.
    Utils::ShuffleThis(m_BulletObstaclePool);
    const auto free =
        std::ranges::find_if(m_BulletObstaclePool, [](auto& bullet) { return !bullet->Owner()->IsActiveSelf(); });
    if (free == m_BulletObstaclePool.end()) return;

    const Ref<SceneObject> bullet = (*free)->Owner();
    // Showing it runs the obstacle's OnEnable, which makes a bullet that was defused earlier
    // grumpy again.
    bullet->SetActive(true);
    bullet->SetLocalPosition({0.f, Utils::RandomBool() ? m_YRange : -m_YRange, 0.f});
    tween::LocalMoveX(bullet, kBulletEndX, kBulletSeconds).SetEase(Ease::Linear).OnComplete([bullet] {
        bullet->SetActive(false);
    });
}

void FairyBoss::OnTriggerEnter(Collider& other) {
    const auto shot = other.GetComponent<FireflyShoot>();
    if (!shot) return;
    // This also turns off the shot's collider. Unlike an obstacle, he hides the shot at once and
    // leaves it no afterglow.
    shot->StopParticle();
    shot->Owner()->SetActive(false);
    GetDamage();
}

void FairyBoss::GetDamage() {
    m_DefuseParticle->Play();
    // The animator gets the hits that are left after this one: 1, then 0.
    m_Animator->SetInteger("Phase", --m_CurrentPhase);
    if (!m_BossChengePhaseSound.empty()) AudioController::PlaySound(m_BossChengePhaseSound);
    if (m_CurrentPhase == 0) BossLoose();
}

void FairyBoss::BossLoose() {
    // Bullets still in the air become harmless now, so they can't get her after he has lost. They
    // fly on and are hidden at the end of their flight.
    for (const auto& bullet : m_BulletObstaclePool) bullet->Deactivate();
    m_Emission.Stop();
    CallAfter(kSecondsToGiveUp, [this] {
        m_BossSticker->DropSticker();
        m_DefuseParticle->Play();
        // The animation decides when he leaves; the victory is announced without waiting for that.
        m_AnimationEventHandler->AddEventOnceExecution("Deactivate", {this, &FairyBoss::Leave});
        EventAggregator::Invoke(EventsContainer::OnVictoryFairyBoss{this});
    });
}

void FairyBoss::Leave() {
    if (m_BossBGLoopSound) m_BossBGLoopSound.Stop();
    Owner()->SetActive(false);
}
