/*
 * Holds the visible side of the magic: the flying shot, a burst in a random colour and the bar
 * that drains and refills. A shot is used again and again; OnEnable readies it and StopParticle
 * ends its flight, then hides it after a delay. In the bar, Progress jumps to its new value at
 * once while the image follows, and the refill begins when the image has caught up.
 */
#include "game/missions/fairy/fairy_magic.h"

#include "core/runtime/utils.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

ENGINE_COMPONENT(FireflyShoot);
ENGINE_COMPONENT(MagicParticle);
ENGINE_COMPONENT(MagicProgressBar);

namespace {
constexpr float kAfterglowSeconds = 1.f;
constexpr float kBarSlideSeconds = 1.f;
}  // namespace

void FireflyShoot::Describe(Fields& fields) {
    fields.Required("m_Particle", m_Particle);
    fields.Required("m_Collider", m_Collider);
    fields.Method("PlayParticle", this, &FireflyShoot::PlayParticle);
}

void FireflyShoot::OnEnable() {
    // The boss hides a shot at once, so it can be flying again before its last flight's call is due.
    m_HideCall.Kill();
    m_Collider->SetEnabled(true);
}

void FireflyShoot::PlayParticle() {
    m_Particle->Play();
}

void FireflyShoot::StopParticle() {
    // The collider goes first, so a spent shot can't hit anything else while it glows.
    m_Collider->SetEnabled(false);
    m_Particle->Stop();
    // Without this the shot would glide on towards its target after the hit.
    FlyTween.Kill();
    m_HideCall.Kill();
    m_HideCall = tween::Timer(this, kAfterglowSeconds).OnComplete([this] { Owner()->SetActive(false); });
}

void MagicParticle::Describe(Fields& fields) {
    fields.Required("m_ColorVariants", m_ColorVariants);
    fields.Required("m_ParticleSystem", m_ParticleSystem);
}

void MagicParticle::Play() {
    // Set before playing, so that the new burst has the new colour.
    m_ParticleSystem->startColor = Utils::GetRandomElement(m_ColorVariants);
    m_ParticleSystem->Play();
}

void MagicProgressBar::Describe(Fields& fields) {
    fields.Required("m_ProgressImage", m_ProgressImage);
    fields.Optional("m_ProgressAddSpeed", m_ProgressAddSpeed);
    fields.Method("Show", this, &MagicProgressBar::Show);
    fields.Method("Hide", this, &MagicProgressBar::Hide);
    fields.Method("LoseProgress", this, &MagicProgressBar::LoseProgress);
}

void MagicProgressBar::Awake() {
    instance = this;
    m_Transform = RectTransform::Of(Owner());
    m_StartPosition = m_Transform->AnchoredPosition();
}

void MagicProgressBar::Show(float y) {
    Progress = 1.f;
    m_ProgressImage->SetFillAmount(Progress);
    tween::AnchorPosY(m_Transform, y, kBarSlideSeconds);
}

void MagicProgressBar::Hide() {
    tween::AnchorPos(m_Transform, m_StartPosition, kBarSlideSeconds);
}

void MagicProgressBar::LoseProgress(float value, float duration) {
    StopAddProgress();
    // Nothing can be taken from an empty bar. A drain still running is left to finish and then
    // starts the refill.
    if (Progress <= 0.f && Progress - value <= 0.f) return;
    // The bar stops at empty: 0.2 less 0.5 gives 0. Losing 0.3 from a full bar leaves 0.7 at once,
    // whatever the duration.
    Progress = Clamp01(Progress - value);
    // An older drain would pull the image to an outdated value and start the refill too early.
    m_Drain.Kill();
    m_Drain =
        tween::FillAmount(m_ProgressImage, Progress, duration).OnComplete({this, &MagicProgressBar::StartAddProgress});
}

void MagicProgressBar::StartAddProgress() {
    StopAddProgress();
    m_Refill = StartRoutine(Refill());
}

Routine MagicProgressBar::Refill() {
    // It never ends by itself and goes on at a full bar, hence the stop before each new start. At
    // a speed of 0.2 a bar at 0.7 is full after 1.5 seconds.
    while (true) {
        co_await EndOfFrame();
        Progress = std::min(Progress + Time::Delta() * m_ProgressAddSpeed, 1.f);
        m_ProgressImage->SetFillAmount(Progress);
    }
}
