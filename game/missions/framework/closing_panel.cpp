/*
 * Lets a closing panel make way for the rate-me dialogue and return afterwards. A click on the
 * star hides the star, announces the press, which hides the panel, and then asks for the dialogue.
 * The panel returns when the dialogue closes or is refused.
 */
#include "game/missions/framework/closing_panel.h"

#include "core/audio/audio_stream_container.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/flow/audio/audio_controller.h"
#include "services/rate_me/rate_me_module.h"

using namespace engine;

ENGINE_COMPONENT(RateMeButton);

void RateMeButton::Start() {
    if (RateMeModule::positive) Owner()->SetActive(false);
}

void RateMeButton::OnPointerClick(PointerEvent&) {
    Owner()->SetActive(false);
    OnRateMeButtonPress();
    if (!RateMeModule::ShowDialogue(true, true, false)) OnDialogueRefused();
}

void ClosingPanel::OnEnable() {
    // Hiding PanelObject must not disable this component, or OnDisable would drop the
    // subscriptions that bring the panel back.
    RateMeButton::OnRateMeButtonPress += {this, &ClosingPanel::StepAside};
    RateMeButton::OnDialogueRefused += {this, &ClosingPanel::ComeBack};
    RateMeModule::OnCloseDialogue += {this, &ClosingPanel::ComeBack};
}

void ClosingPanel::OnDisable() {
    RateMeButton::OnRateMeButtonPress -= {this, &ClosingPanel::StepAside};
    RateMeButton::OnDialogueRefused -= {this, &ClosingPanel::ComeBack};
    RateMeModule::OnCloseDialogue -= {this, &ClosingPanel::ComeBack};
}

void ClosingPanel::GiveCamera(Ref<Canvas> canvas) {
    if (!canvas->WorldCamera()) canvas->SetWorldCamera(Camera::Main());
}

void ClosingPanel::StepAside() {
    // ComeBack leaves this false, so a jingle still waiting to play stays silent.
    m_PlaySounds = false;
    PanelObject()->SetActive(false);
    AudioController::GetGroup(StreamGroup::FX)->StopSounds();
    AudioController::GetGroup(StreamGroup::VOICE)->StopSounds();
}

void ClosingPanel::ComeBack() {
    PanelObject()->SetActive(true);
}
