/*
 * Shows the closing panel after a delay and keeps its confetti going. Appear brings up the fade
 * screen and the panel, tells the listeners and then plays the jingle. From there the animation
 * drives itself: its events throw confetti and count claps, and enough claps trigger the next
 * throw.
 */
#include "game/missions/framework/congratulations_panel.h"

#include "engine/assets/fields.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "game/flow/audio/audio_controller.h"
#include "game/interaction/animation/animation_event_handler.h"

using namespace engine;

ENGINE_COMPONENT(CongratulationsPanel);
ENGINE_COMPONENT(SleepFrameCanvas);

namespace {
constexpr float kJingleDelay = 0.5f;
constexpr int kClapsBetweenThrows = 2;
}  // namespace

void CongratulationsPanel::PanelSettings::Describe(Fields& fields) {
    fields.Required("TibloAnimator", TibloAnimator);
    fields.Required("AnimationEventHandler", AnimationEventHandler);
    fields.Required("Canvas", Canvas);
    fields.Required("FadeScreen", FadeScreen);
    fields.Required("ConfettiParticle", ConfettiParticle);
    fields.Required("Panel", Panel);
}

void CongratulationsPanel::Describe(Fields& fields) {
    fields.Required("m_PanelSettings", m_PanelSettings);
    fields.Optional("OnShow", OnShow);
    fields.Method("ShowPanel", this, &CongratulationsPanel::ShowPanel);
}

void CongratulationsPanel::Start() {
    GiveCamera(m_PanelSettings.Canvas);
    m_PanelSettings.AnimationEventHandler->AddEvent("Confetti", {this, &CongratulationsPanel::ThrowConfetti});
    // Each finished joy face counts as one clap.
    m_PanelSettings.AnimationEventHandler->AddEvent("JoyFaceComplete", {this, &CongratulationsPanel::CountClap});
}

void CongratulationsPanel::ShowPanel(float delay) {
    StartRoutine(Appear(delay));
}

Routine CongratulationsPanel::Appear(float delay) {
    co_await Seconds(delay);
    m_PanelSettings.FadeScreen->SetActive(true);
    // The same step serves the first showing and the return from the rate-me dialogue, while
    // OnShow and the jingle belong to the first alone.
    ComeBack();
    OnShow();
    co_await Seconds(kJingleDelay);
    // Checked after the wait, because the player may have opened the rate-me dialogue during it.
    if (m_PlaySounds) AudioController::PlaySound(kJingle);
}

void CongratulationsPanel::ComeBack() {
    ClosingPanel::ComeBack();
    m_PanelSettings.TibloAnimator->SetBool("Face", true);
    m_PanelSettings.TibloAnimator->SetTrigger("JoyConfetti");
}

void CongratulationsPanel::ThrowConfetti() {
    m_PanelSettings.TibloAnimator->SetBool("JoyFace", true);
    m_PanelSettings.ConfettiParticle->Play();
}

void CongratulationsPanel::CountClap() {
    // The first clap makes 1 and returns; the second makes 2, clears the count, drops the joy face
    // and triggers another throw, so the cycle repeats without end.
    if (++m_PanelSettings.JoyCounter < kClapsBetweenThrows) return;
    m_PanelSettings.JoyCounter = 0;
    m_PanelSettings.TibloAnimator->SetBool("JoyFace", false);
    m_PanelSettings.TibloAnimator->SetTrigger("JoyConfetti");
}

void SleepFrameCanvas::Describe(Fields& fields) {
    fields.Required("m_Animator", m_Animator);
}

void SleepFrameCanvas::Awake() {
    // The component wakes on its own object, so the animator's object can wait in the scene
    // switched off.
    m_Animator->Owner()->SetActive(true);
}
