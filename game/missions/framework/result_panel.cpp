/*
 * Plays the end of a scored game as one tween sequence that Show builds in a single pass. For a
 * new record the cup's celebration is put in front; then both cases share the rest: the score line
 * grows, the score counts up, the best score appears and the two buttons follow. ShowCounted and
 * ShowBest are called from inside the sequence, so the texts change in step with it.
 */
#include "game/missions/framework/result_panel.h"

#include "engine/assets/fields.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/audio/audio_controller.h"

using namespace engine;

ENGINE_COMPONENT(ResultPanel);

namespace {

constexpr float kBeatSeconds = 0.5f;
constexpr float kCountSeconds = 1.f;
constexpr float kTickDelay = 0.05f;
constexpr float kCupSwell = 1.1f;
constexpr float kCupSwellSeconds = 0.25f;
constexpr Color kRecordColor{1.f, 0.f, 0.f, 1.f};

void Praise() {
    AudioController::PlayRandom({"tb_qv-234", "tb_qv-235", "tb_qv-236", "tb_qv-237", "tb_qv-238"})
        .Group(StreamGroup::VOICE)
        .Start();
}

Tween GrowIn(Ref<SceneObject> part) {
    return tween::Scale(part, 1.f, kBeatSeconds).SetEase(Ease::InCubic);
}

}  // namespace

void ResultPanel::Describe(Fields& fields) {
    fields.Required("m_FadeScreen", m_FadeScreen);
    fields.Required("m_Panel", m_Panel);
    fields.Required("m_CanvasResultPanel", m_CanvasResultPanel);
    fields.Required("m_ResourceTransform", m_ResourceTransform);
    fields.Required("m_RecordTransform", m_RecordTransform);
    fields.Required("m_BestTextTransform", m_BestTextTransform);
    fields.Required("m_RestartButton", m_RestartButton);
    fields.Required("m_Button", m_Button);
    fields.Required("m_CurrentScoreText", m_CurrentScoreText);
    fields.Required("m_BestResultText", m_BestResultText);
    fields.Required("m_NewRecordCup", m_NewRecordCup);
    fields.Required("m_NewRecordText", m_NewRecordText);
    fields.Required("m_CurrentContainer", m_CurrentContainer);
    fields.Required("m_RecordContainer", m_RecordContainer);
    fields.Optional("m_NewRecordParticles", m_NewRecordParticles);
    fields.Optional("OnResultShow", OnResultShow);
    fields.Method("ContexMenuShow", this, &ResultPanel::ContexMenuShow);
    fields.Method("ContexMenuShowNewRecord", this, &ResultPanel::ContexMenuShowNewRecord);
}

void ResultPanel::Show(int currentScore, int bestResult) {
    AudioController::PlaySound(kJingle);
    // A score equal to the best is no record: 300 against 300 gives false, while 400 against 300
    // gives true and a best of 400.
    const bool isRecord = bestResult < currentScore;
    const int best = std::max(bestResult, currentScore);
    const Ref<SceneObject> badge = m_RecordTransform->Owner();
    // -1 differs from the 0 at which the count starts, so that first value is written too.
    m_CountedScore = -1;

    m_FadeScreen->Owner()->SetActive(true);
    m_Panel->SetActive(true);
    // GrowIn only sets where the growth ends, so the parts have to be brought to zero here.
    for (const auto& part : {m_ResourceTransform, badge, m_Button, m_RestartButton, m_BestTextTransform})
        part->SetLocalScale(Vec3(0.f));

    const Tween sequence = tween::Sequence(this);
    isRecord ? AppendCelebration(sequence) : Praise();
    OnResultShow();

    sequence.Append(GrowIn(m_ResourceTransform));
    sequence.Append(tween::Value(this, 0.f, static_cast<float>(currentScore), kCountSeconds,
                                 [this](float score) { ShowCounted(RoundToInt(score)); }));
    // For a record the badge is already in place, put there as the cup vanished. The Join below
    // therefore runs beside the badge's growth without a record, and beside the count with one.
    if (!isRecord) sequence.Append(GrowIn(badge));
    sequence.Join(GrowIn(m_BestTextTransform))
        .AppendCallback([this, best, isRecord] { ShowBest(best, isRecord); })
        .Append(GrowIn(m_RestartButton))
        .Append(GrowIn(m_Button));
}

void ResultPanel::AppendCelebration(Tween sequence) {
    const Ref<SceneObject> cup = m_NewRecordCup->Owner();
    const Ref<SceneObject> badge = m_RecordTransform->Owner();
    // Taken before the cup is animated, since the swell is measured from this scale and has to
    // come back to it.
    const Vec3 cupScale = cup->LocalScale();
    m_NewRecordText->Owner()->SetActive(true);
    cup->SetActive(true);
    m_CurrentContainer->SetColor(Color::White().WithAlpha(0.f));
    m_RecordContainer->SetColor(Color::White().WithAlpha(0.f));

    // Up to the moment the badge takes over this lasts 2.5 s: 0.5 of waiting, 0.25 up, 0.25 down,
    // 0.5 for the text to fade, 0.5 of waiting and 0.5 for the settling. The score line starts to
    // grow only after that.
    sequence.AppendInterval(kBeatSeconds)
        .AppendCallback([this] {
            if (m_PlaySounds) AudioController::PlaySound("confetti").OnComplete({this, [] { Praise(); }});
        })
        .Append(tween::Scale(cup, cupScale * kCupSwell, kCupSwellSeconds).SetEase(Ease::OutCubic))
        .AppendCallback([this] {
            for (const auto& particles : m_NewRecordParticles) particles->Play();
        })
        .Append(tween::Scale(cup, cupScale, kCupSwellSeconds).SetEase(Ease::InCubic))
        .Append(tween::Fade(m_NewRecordText, 0.f, kBeatSeconds))
        .AppendInterval(kBeatSeconds)
        // The big cup settles where the badge is, and the badge takes over.
        .Append(tween::Scale(cup, 1.f, kBeatSeconds))
        .Join(tween::AnchorPos(m_NewRecordCup, m_RecordTransform->AnchoredPosition(), kBeatSeconds))
        .Join(tween::Rotate(cup, badge->EulerAngles(), kBeatSeconds))
        .Join(tween::Fade(m_CurrentContainer, 1.f, kBeatSeconds))
        .Join(tween::Fade(m_RecordContainer, 1.f, kBeatSeconds))
        .AppendCallback([cup, badge] {
            cup->SetActive(false);
            badge->SetLocalScale(Vec3(1.f));
        });
}

void ResultPanel::ShowCounted(int score) {
    // The tween can deliver several values that round to the same number; those change no text and
    // ask for no tick.
    if (score == m_CountedScore) return;
    m_CountedScore = score;
    m_CurrentScoreText->SetText(std::to_string(score));
    // Numbers that follow while m_Tick holds a tick ask for no further sound, so a fast count does
    // not play one for each number.
    if (!m_Tick) m_Tick = tween::DelayedCall(this, kTickDelay, [] { AudioController::PlaySound("number black"); });
}

void ResultPanel::ShowBest(int best, bool isRecord) {
    if (isRecord) {
        m_BestResultText->SetColor(kRecordColor);
        AudioController::PlaySound("number red");
    }
    m_BestResultText->SetText(std::to_string(best));
}
