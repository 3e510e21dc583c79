/*
 * Shows a number and makes its picture swell, either at once or after a small picture has flown to
 * the counter. Both read-outs hand their picture to the shared Pulse, which relies on m_StartScale
 * having been taken from that picture first: SetImage does this for the one, Start for the other.
 * In the flying kind both ways in take a serial number and meet in ShowCount, which decides
 * whether the text may change.
 */
#include "game/missions/framework/indications.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "game/flow/audio/audio_controller.h"

using namespace engine;

ENGINE_COMPONENT(InGameIndication);
ENGINE_COMPONENT(ItemIndication);

namespace {
constexpr float kFlightSeconds = 1.f;
}

void PulsingIndication::Describe(Fields& fields) {
    fields.Optional("m_ScaleMultiplier", m_ScaleMultiplier);
    fields.Optional("m_ScaleDuration", m_ScaleDuration);
}

void PulsingIndication::Pulse(Ref<SceneObject> picture) {
    if (m_IndicationSequence.IsPlaying()) return;
    // Both targets come from m_StartScale and not from the current scale, so repeated pulses
    // cannot make the picture drift. With the defaults it grows to 1.05 times its size in 0.5 s
    // and returns in 0.25 s.
    m_IndicationSequence =
        tween::Sequence(this)
            .Append(tween::Scale(picture, m_StartScale * m_ScaleMultiplier, m_ScaleDuration).SetEase(Ease::InOutBack))
            .Append(tween::Scale(picture, m_StartScale, m_ScaleDuration / 2.f).SetEase(Ease::Linear));
}

void InGameIndication::Describe(Fields& fields) {
    PulsingIndication::Describe(fields);
    fields.Required("m_Image", m_Image);
    fields.Optional("m_PointsText", m_PointsText);
    fields.Method("Indication", this, static_cast<void (InGameIndication::*)(int)>(&InGameIndication::Indication));
    fields.Method("Pulse", this, static_cast<void (InGameIndication::*)()>(&InGameIndication::Indication));
    fields.Method("SetImage", this, &InGameIndication::SetImage);
}

void InGameIndication::Indication(int points) {
    m_Points = points;
    if (m_PointsText) m_PointsText->SetText(std::to_string(m_Points));
    Indication();
}

void InGameIndication::SetImage(Ref<SceneObject> image) {
    m_Image = image;
    m_StartScale = image->LocalScale();
}

void ItemIndication::Describe(Fields& fields) {
    PulsingIndication::Describe(fields);
    fields.Required("m_Item", m_Item);
    fields.Optional("m_Text", m_Text);
    fields.Optional("m_Particles", m_Particles);
    fields.Optional("m_ParticleSpawnPos", m_ParticleSpawnPos);
    fields.Optional("m_OnParticleFlyComplete", m_OnParticleFlyComplete);
    fields.Optional("m_SoundFX", m_SoundFX);
    fields.Method("CollectItem", this, &ItemIndication::CollectItem);
    fields.Method("AppendIndication", this, &ItemIndication::AppendIndication);
    fields.Method("SetSpawnTransform", this, &ItemIndication::SetSpawnTransform);
    fields.Method("SetSpawnPosition", this, &ItemIndication::SetSpawnPosition);
}

void ItemIndication::Start() {
    m_StartScale = m_Item->Owner()->LocalScale();
}

void ItemIndication::CollectItem(int Count, bool ParticleActive) {
    if (!ParticleActive) return AppendIndication(Count);
    const auto free = std::ranges::find_if(m_Particles, [](auto& image) { return !image->Owner()->IsActiveSelf(); });
    // Leaving here takes no serial and plays no pulse.
    if (free == m_Particles.end()) return;

    const Ref<SceneObject> particle = (*free)->Owner();
    particle->SetActive(true);
    particle->SetPositionXY(m_ParticleSpawnPos->Position());
    if (!m_SoundFX.empty()) AudioController::PlaySound(m_SoundFX);
    // The serial is taken at launch, not on landing. The particle is hidden again on landing,
    // which is what frees it for another call.
    tween::AnchorPos(*free, m_Item->AnchoredPosition(), kFlightSeconds)
        .SetLink(this)
        .OnComplete([this, particle, Count, serial = ++m_LastSerial] {
            m_OnParticleFlyComplete();
            particle->SetActive(false);
            ShowCount(Count, serial);
        });
}

void ItemIndication::AppendIndication(int Count) {
    ShowCount(Count, ++m_LastSerial);
}

void ItemIndication::ShowCount(int count, int serial) {
    // Say a particle leaves with serial 1 and AppendIndication then shows serial 2: on landing, 1
    // > 2 fails and the newer text stays, though the picture is still asked to pulse.
    if (m_Text && serial > m_ShownSerial) m_Text->SetText(std::to_string(count));
    m_ShownSerial = std::max(m_ShownSerial, serial);
    Pulse(m_Item->Owner());
}
